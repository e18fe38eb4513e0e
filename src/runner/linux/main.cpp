/*
 * Starts the app in a window on Linux and runs its event loop until it ends.
 */
#include "engine/client/app_view_controller.h"
#include "runner/native_plugins.h"

int main(int argc, char** argv)
{
    dg::AppProject project("data");
    // Skips `argv[0]`, the program's own name.
    project.entryPointArguments.assign(argv + 1, argv + argc);

    dg::AppViewController controller(1280, 820, project);
    // Without a view there is no engine to give the plugins.
    if (!controller.view())
        return 1;
    dg::RegisterNativePlugins(*controller.engine());
    controller.forceRedraw();
    return EmbedderRunEventLoop();
}
