// The program as the runner starts it, ended at its first frame.

#include "engine/client/app_view_controller.h"
#include "runner/native_plugins.h"

#include <cstdlib>

int main()
{
    dg::AppViewController controller(1280, 820, dg::AppProject("data"));
    if (!controller.view())
        return 1;
    dg::RegisterNativePlugins(*controller.engine());
    controller.engine()->setNextFrameCallback([] { std::_Exit(0); });
    controller.forceRedraw();
    return EmbedderRunEventLoop();
}
