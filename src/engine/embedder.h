#pragma once

// The engine's whole interface. It is plain C, so a runner builds without Qt. Everything is called on the UI thread.

#include <cstddef>

#ifdef _WIN32
#include <windows.h>
#endif

extern "C" {

struct EmbedderEngine;
struct EmbedderPluginRegistrar;
struct EmbedderView;
struct EmbedderViewController;

/// All texts are UTF-8. A relative path starts at the program's folder.
struct EmbedderEngineProperties {
    const char* assetsPath;
    /// Not read by this engine, whose locale data is inside Qt.
    const char* icuDataPath;
    const char* appLibraryPath;
    const char* const* arguments;
    std::size_t argumentCount;
};

/// A process has one engine at a time. Where another copy of the program already runs on the same data folder, this
/// brings that copy forward and ends the process.
EmbedderEngine* EmbedderEngineCreate(const EmbedderEngineProperties* properties);
void EmbedderEngineDestroy(EmbedderEngine* engine);
/// Owned by the engine.
EmbedderPluginRegistrar* EmbedderEngineGetPluginRegistrar(EmbedderEngine* engine, const char* pluginName);
/// Called once, after the next frame is drawn.
void EmbedderEngineSetNextFrameCallback(EmbedderEngine* engine, void (*callback)(void*), void* context);

/// Loads the application library and makes a view of this many pixels. Null when the library cannot be loaded.
/// The engine must outlive the controller.
EmbedderViewController* EmbedderViewControllerCreate(int width, int height, EmbedderEngine* engine);
void EmbedderViewControllerDestroy(EmbedderViewController* controller);
EmbedderView* EmbedderViewControllerGetView(EmbedderViewController* controller);
/// The first call starts the application, so the plug-ins are registered before it.
void EmbedderViewControllerForceRedraw(EmbedderViewController* controller);

#ifdef _WIN32
HWND EmbedderViewGetHWND(EmbedderView* view);
/// True when the engine has dealt with the message, and `result` is the answer to it.
bool EmbedderViewControllerHandleTopLevelWindowProc(EmbedderViewController* controller, HWND window, UINT message,
                                                    WPARAM wparam, LPARAM lparam, LRESULT* result);
void EmbedderEngineReloadSystemFonts(EmbedderEngine* engine);
UINT EmbedderGetDpiForMonitor(HMONITOR monitor);
void EmbedderResyncOutputStreams();
#else
/// Here the view is a window of its own. Runs until it is closed, and gives the exit code.
int EmbedderRunEventLoop();
#endif
}
