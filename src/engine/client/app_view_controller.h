#pragma once

#include "engine/client/app_engine.h"

#include <optional>

namespace dg {

struct AppView {
    EmbedderView* handle = nullptr;

#ifdef _WIN32
    HWND nativeWindow() const { return EmbedderViewGetHWND(handle); }
#endif
};

/// An engine with its one view.
class AppViewController {
public:
    AppViewController(int width, int height, const AppProject& project);
    ~AppViewController();

    /// Null when it could not be made, as is the view.
    AppEngine* engine() { return engine_.handle() ? &engine_ : nullptr; }
    AppView* view() { return view_.handle ? &view_ : nullptr; }

    void forceRedraw();
#ifdef _WIN32
    /// The answer to a message of the host window, where the engine has dealt with it.
    std::optional<LRESULT> handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
#endif

private:
    AppEngine engine_;
    EmbedderViewController* handle_ = nullptr;
    AppView view_;
};

} // namespace dg
