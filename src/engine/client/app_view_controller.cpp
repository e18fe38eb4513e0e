/*
 * Builds a view on top of the engine it owns and passes redraws and window messages to it. If
 * either step of the construction fails, the handles stay null and view() gives null.
 */
#include "engine/client/app_view_controller.h"

#include <iostream>

namespace dg {

AppViewController::AppViewController(int width, int height, const AppProject& project) : engine_(project)
{
    if (engine_.handle())
        handle_ = EmbedderViewControllerCreate(width, height, engine_.handle());
    if (handle_)
        view_.handle = EmbedderViewControllerGetView(handle_);
    else
        std::cerr << "Failed to create view controller.\n";
}

AppViewController::~AppViewController()
{
    // Runs before the member engine_ is destroyed, which keeps the engine alive longer than its
    // controller.
    if (handle_)
        EmbedderViewControllerDestroy(handle_);
}

void AppViewController::forceRedraw()
{
    EmbedderViewControllerForceRedraw(handle_);
}

#ifdef _WIN32
std::optional<LRESULT> AppViewController::handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                                   LPARAM lparam)
{
    LRESULT result = 0;
    // An answer of 0 still counts as handled: minimising gives an optional holding 0, not nullopt.
    if (handle_ && EmbedderViewControllerHandleTopLevelWindowProc(handle_, window, message, wparam, lparam, &result))
        return result;
    return std::nullopt;
}
#endif

} // namespace dg
