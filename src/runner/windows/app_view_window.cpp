#include "runner/windows/app_view_window.h"

#include "runner/native_plugins.h"

namespace dg {

AppViewWindow::~AppViewWindow()
{
    // Cleared before it is deleted, since that sends this window messages.
    viewController_.reset();
}

bool AppViewWindow::AfterCreate()
{
    if (!Win32Window::AfterCreate())
        return false;

    const RECT rect = ClientRect();
    viewController_ = std::make_unique<AppViewController>(rect.right - rect.left, rect.bottom - rect.top, project_);
    if (!viewController_->engine() || !viewController_->view())
        return false;

    RegisterNativePlugins(*viewController_->engine());
    AttachContent(viewController_->view()->nativeWindow());
    viewController_->engine()->setNextFrameCallback([this] { ShowNormal(); });
    viewController_->forceRedraw();
    return true;
}

void AppViewWindow::BeforeDestroy()
{
    viewController_.reset();
    Win32Window::BeforeDestroy();
}

LRESULT AppViewWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (viewController_) {
        if (const auto result = viewController_->handleTopLevelWindowProc(window, message, wparam, lparam))
            return *result;
        if (message == WM_FONTCHANGE && viewController_->engine())
            viewController_->engine()->reloadSystemFonts();
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

} // namespace dg
