#pragma once

#include <string>
#include <vector>

namespace dg {

void OpenDebugConsole();

/// In UTF-8, without the program's path.
std::vector<std::string> ReadCommandLineArguments();

/// Empty for null and for what is not valid UTF-16.
std::string WideToUtf8(const wchar_t* text);

} // namespace dg
