#pragma once

#include "engine/embedder.h"

#include <functional>
#include <optional>
#include <string>

namespace dg::test {

/// Stands in for the engine and the plug-ins, and writes down what the runner asks of them.
struct FakeEngine {
    UINT dpi = 96;
    bool hasAppLibrary = true;
    /// A message that the engine answers with 42.
    UINT ownMessage = WM_APP;
    /// Runs when a frame is asked for.
    std::function<void()> onRedraw = [] {};

    std::string calls;
    std::string paths;
    std::string arguments;
    SIZE viewSize{};
    HWND view = nullptr;
    std::function<void()> drawFrame;
    std::optional<bool> darkFrame;
};

extern FakeEngine engine;

} // namespace dg::test
