#include "runner/windows/app_view_window.h"
#include "runner/windows/process.h"

#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        dg::OpenDebugConsole();

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    dg::AppProject project("data");
    project.entryPointArguments = dg::ReadCommandLineArguments();

    dg::AppViewWindow window(project);
    if (!window.CreateScaled(L"Dagangora", {60, 40}, {1280, 820}))
        return 1;
    window.SetQuitOnClose(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return 0;
}
