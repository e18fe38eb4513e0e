#pragma once

#include "engine/client/app_view_controller.h"
#include "runner/windows/win32_window.h"

#include <memory>

namespace dg {

/// The main window. It holds the engine's view, and shows itself at the first frame.
class AppViewWindow : public Win32Window {
public:
    explicit AppViewWindow(AppProject project) : project_(std::move(project)) {}
    ~AppViewWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    AppProject project_;
    std::unique_ptr<AppViewController> viewController_;
};

} // namespace dg
