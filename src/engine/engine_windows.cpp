#include "engine/engine.h"
#include "engine/system_settings.h"

#include <QCloseEvent>
#include <QWindow>
#include <qpa/qplatformfontdatabase.h>

#include <shellscalingapi.h>

#include <iostream>

namespace {

RECT clientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

} // namespace

void EmbedderView::createWindow(QSize pixels)
{
    // Born as a child window, parked under the message-only parent until the runner adopts it.
    setWindowFlag(Qt::FramelessWindowHint);
    setProperty("_q_embedded_native_parent_handle", QVariant::fromValue(reinterpret_cast<WId>(HWND_MESSAGE)));
    setGeometry({{0, 0}, pixels / devicePixelRatio()});
    winId();
}

void EmbedderView::present()
{
    const HWND window = EmbedderViewGetHWND(this);
    show();
    // Showing applies Qt's idea of the geometry, which is rounded to logical pixels.
    const RECT host = clientRect(GetParent(window));
    MoveWindow(window, 0, 0, host.right, host.bottom, TRUE);
    // Windows asks for no frame while the host is hidden, and the host waits for the first frame.
    grab();
    frameDrawn();
    update();
}

void EmbedderView::closeEvent(QCloseEvent* event)
{
    event->ignore();
    PostMessageW(GetParent(EmbedderViewGetHWND(this)), WM_CLOSE, 0, 0);
}

void EmbedderView::bringForward()
{
    const HWND host = GetAncestor(EmbedderViewGetHWND(this), GA_ROOT);
    if (IsIconic(host))
        ShowWindow(host, SW_RESTORE);
    SetForegroundWindow(host);
}

void letHolderComeForward()
{
    // Windows gives the foreground only to a process that the foreground one allows.
    AllowSetForegroundWindow(ASFW_ANY);
}

void sayBeforeEnding(const QString& sentence)
{
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(sentence.utf16()), L"Dagangora", MB_OK | MB_ICONINFORMATION);
}

HWND EmbedderViewGetHWND(EmbedderView* view)
{
    return reinterpret_cast<HWND>(view->winId());
}

bool EmbedderViewControllerHandleTopLevelWindowProc(EmbedderViewController* controller, HWND window, UINT message,
                                                    WPARAM wparam, LPARAM lparam, LRESULT* result)
{
    *result = 0;
    switch (message) {
    case WM_DPICHANGED: {
        // Told only afterwards, as a child is, Qt would scale a view that the runner has already resized.
        RECT place = clientRect(window);
        SendMessageW(EmbedderViewGetHWND(&controller->view), message, wparam, reinterpret_cast<LPARAM>(&place));
        return false;
    }
    case WM_SIZE:
        // A minimised window has no client area, and the pages would lay themselves out for a phone and back.
        return wparam == SIZE_MINIMIZED;
    case WM_SETTINGCHANGE:
        // Sent for animations and for the text size alike; asking again costs little.
        if (const auto& settings = controller->view.engine.registrar.plugins.systemSettings)
            settings->reload();
        return false;
    case WM_SYSCOMMAND:
        // Alt or F10 alone would enter a menu that does not exist, and swallow the next key.
        return (wparam & 0xFFF0) == SC_KEYMENU && lparam == 0;
    default: return false;
    }
}

void EmbedderEngineReloadSystemFonts(EmbedderEngine*)
{
    QPlatformFontDatabase::repopulateFontDatabase();
}

UINT EmbedderGetDpiForMonitor(HMONITOR monitor)
{
    UINT across = 0;
    UINT down = 0;
    return SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &across, &down)) ? across : USER_DEFAULT_SCREEN_DPI;
}

void EmbedderResyncOutputStreams()
{
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    std::cout.clear();
    std::cerr.clear();
}
