/*
 * Implements the embedder functions, the plug-in registrations and one DWM function as stubs, so
 * that the runner can run without a real engine. The stubs append their calls to the global
 * `engine`, whose other fields, such as `dpi` and `hasAppLibrary`, steer what they answer. Nothing
 * here clears that object, so a test has to reset it before the next run.
 */
#include "fake_engine.h"

#include "plugins/registration.h"

#include <dwmapi.h>

using dg::test::engine;

dg::test::FakeEngine dg::test::engine;

struct EmbedderEngine {};
struct EmbedderView {};
// Derives from the view so that the controller can be handed out as its own view.
struct EmbedderViewController : EmbedderView {};
struct EmbedderPluginRegistrar {
    std::string name;
};

namespace {

void note(const std::string& call)
{
    engine.calls += call + ' ';
}

// The "connectivity" plug-in, for example, must get the registrar named "connectivity_plugin". Any
// other name puts "wrong-registrar" in the call list.
void noteRegistration(const std::string& plugin, const EmbedderPluginRegistrar* registrar)
{
    note(registrar->name == plugin + "_plugin" ? plugin : "wrong-registrar");
}

} // namespace

EmbedderEngine* EmbedderEngineCreate(const EmbedderEngineProperties* properties)
{
    note("engine");
    engine.paths =
        std::string(properties->assetsPath) + ' ' + properties->icuDataPath + ' ' + properties->appLibraryPath;
    // The brackets keep an empty argument visible as "[]" and "b c" apart from two arguments.
    for (std::size_t i = 0; i < properties->argumentCount; ++i)
        engine.arguments += std::string("[") + properties->arguments[i] + ']';
    return new EmbedderEngine;
}

void EmbedderEngineDestroy(EmbedderEngine* handle)
{
    note("~engine");
    delete handle;
}

EmbedderPluginRegistrar* EmbedderEngineGetPluginRegistrar(EmbedderEngine*, const char* pluginName)
{
    // One registrar is shared by all lookups and renamed by each, so a plug-in must be registered
    // before the next one is looked up.
    static EmbedderPluginRegistrar registrar;
    registrar.name = pluginName;
    return &registrar;
}

void EmbedderEngineSetNextFrameCallback(EmbedderEngine*, void (*callback)(void*), void* context)
{
    // Kept, not run: the test chooses when the frame is drawn by calling `drawFrame`.
    engine.drawFrame = [callback, context] { callback(context); };
}

void EmbedderEngineReloadSystemFonts(EmbedderEngine*)
{
    note("fonts");
}

EmbedderViewController* EmbedderViewControllerCreate(int width, int height, EmbedderEngine*)
{
    // Leaves before "view" is noted, so a failed start shows only the engine's creation and end.
    if (!engine.hasAppLibrary)
        return nullptr;
    note("view");
    engine.viewSize = {width, height};
    // Starts as a 1 by 1 child of the message-only window. It fills the host only if the runner
    // gives it a new parent and size.
    engine.view =
        CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    return new EmbedderViewController;
}

void EmbedderViewControllerDestroy(EmbedderViewController* controller)
{
    note("~view");
    DestroyWindow(engine.view);
    delete controller;
}

EmbedderView* EmbedderViewControllerGetView(EmbedderViewController* controller)
{
    return controller;
}

void EmbedderViewControllerForceRedraw(EmbedderViewController*)
{
    note("redraw");
    engine.onRedraw();
}

// The result is written even for messages that are not claimed; the return value tells whether it
// counts.
bool EmbedderViewControllerHandleTopLevelWindowProc(EmbedderViewController*, HWND, UINT message, WPARAM, LPARAM,
                                                    LRESULT* result)
{
    *result = 42;
    return message == engine.ownMessage;
}

HWND EmbedderViewGetHWND(EmbedderView*)
{
    return engine.view;
}

UINT EmbedderGetDpiForMonitor(HMONITOR)
{
    return engine.dpi;
}

void EmbedderResyncOutputStreams() {}

HRESULT WINAPI DwmSetWindowAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size)
{
    // The four bytes match a `BOOL`, which the cast relies on. Other attributes succeed without a
    // trace.
    if (attribute == 20 && size == 4)
        engine.darkFrame = *static_cast<const BOOL*>(value);
    return S_OK;
}

// Defines a function in `dg` by its qualified name, which compiles only if the registration header
// has declared it.
#define FAKE_PLUGIN(entry, name)                                                                                       \
    void dg::entry(EmbedderPluginRegistrar* registrar)                                                                 \
    {                                                                                                                  \
        noteRegistration(name, registrar);                                                                             \
    }

FAKE_PLUGIN(registerConnectivity, "connectivity")
FAKE_PLUGIN(registerSecureStorage, "secure_storage")
FAKE_PLUGIN(registerGeolocation, "geolocation")
FAKE_PLUGIN(registerPermissions, "permissions")
FAKE_PLUGIN(registerReceiptPrinter, "receipt_printer")
FAKE_PLUGIN(registerUrlLauncher, "url_launcher")
