// The program as the runner starts it, ended at its first frame.

#include "engine/client/app_view_controller.h"
#include "runner/native_plugins.h"

#include "frame_reached.h"

int main()
{
    dg::AppViewController controller(1280, 820, dg::AppProject("data"));
    if (!controller.view())
        return 1;
    dg::RegisterNativePlugins(*controller.engine());
    controller.engine()->setNextFrameCallback([] { dg::bench::frameReached(); });
    controller.forceRedraw();
    return EmbedderRunEventLoop();
}
