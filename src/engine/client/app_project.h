#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dg {

/// Where the application's code and assets lie, and what it is started with.
struct AppProject {
    explicit AppProject(const std::filesystem::path& dataFolder)
        : assetsPath(dataFolder / "app_assets"),
          icuDataPath(dataFolder / "icudtl.dat"),
          appLibraryPath(dataFolder / "app.so")
    {}

    std::filesystem::path assetsPath;
    std::filesystem::path icuDataPath;
    std::filesystem::path appLibraryPath;
    /// UTF-8.
    std::vector<std::string> entryPointArguments;
};

} // namespace dg
