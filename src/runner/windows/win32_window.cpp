#include "runner/windows/win32_window.h"

#include "engine/embedder.h"
#include "engine/window_fit.h"
#include "runner/windows/resource.h"

#include <dwmapi.h>

namespace dg {
namespace {

constexpr wchar_t className[] = L"APP_RUNNER_WIN32_WINDOW";
// DWMWA_USE_IMMERSIVE_DARK_MODE, which older headers lack.
constexpr DWORD useImmersiveDarkMode = 20;

int activeWindowCount = 0;
bool classRegistered = false;

void RegisterClassOnce(WNDPROC procedure)
{
    if (classRegistered)
        return;
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    classRegistered = true;
}

void UnregisterUnusedClass()
{
    if (activeWindowCount > 0)
        return;
    UnregisterClassW(className, GetModuleHandleW(nullptr));
    classRegistered = false;
}

/// Looked up at run time, since the first releases of Windows 10 do not have it.
void ScaleFrameWithDpi(HWND window)
{
    const HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    if (auto* entry = reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")))
        reinterpret_cast<BOOL(WINAPI*)(HWND)>(entry)(window);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window()
{
    ++activeWindowCount;
}

Win32Window::~Win32Window()
{
    --activeWindowCount;
    DestroyWindowAndClass();
}

bool Win32Window::CreateScaled(const std::wstring& title, POINT origin, SIZE size)
{
    DestroyWindowAndClass();
    RegisterClassOnce(WindowProc);

    const HMONITOR monitor = MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST);
    const double scale = EmbedderGetDpiForMonitor(monitor) / 96.0;
    const auto scaled = [scale](LONG logical) { return long(logical * scale); };
    WindowBox place{scaled(origin.x), scaled(origin.y), scaled(size.cx), scaled(size.cy)};
    MONITORINFO monitorInfo{};
    monitorInfo.cbSize = sizeof monitorInfo;
    if (GetMonitorInfoW(monitor, &monitorInfo)) {
        const RECT& work = monitorInfo.rcWork;
        place = fitIntoWorkArea(place, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    const HWND window =
        CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW, int(place.left), int(place.top),
                        int(place.width), int(place.height), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    ApplySystemTheme(window);
    return AfterCreate();
}

void Win32Window::DestroyWindowAndClass()
{
    BeforeDestroy();
    if (window_) {
        DestroyWindow(window_);
        window_ = nullptr;
    }
    UnregisterUnusedClass();
}

void Win32Window::ShowNormal()
{
    ShowWindow(window_, SW_SHOWNORMAL);
}

void Win32Window::AttachContent(HWND child)
{
    content_ = child;
    SetParent(child, window_);
    FitContent();
    SetFocus(child);
}

RECT Win32Window::ClientRect() const
{
    RECT rect{};
    GetClientRect(window_, &rect);
    return rect;
}

void Win32Window::FitContent()
{
    const RECT rect = ClientRect();
    MoveWindow(content_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void Win32Window::ApplySystemTheme(HWND window)
{
    DWORD light = 0;
    DWORD size = sizeof light;
    if (RegGetValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size)
        != ERROR_SUCCESS)
        return;
    const BOOL dark = light == 0;
    DwmSetWindowAttribute(window, useImmersiveDarkMode, &dark, sizeof dark);
}

LRESULT Win32Window::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        ScaleFrameWithDpi(window);
        self->window_ = window;
    } else if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        window_ = nullptr;
        BeforeDestroy();
        UnregisterUnusedClass();
        if (quitOnClose_)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const RECT& to = *reinterpret_cast<RECT*>(lparam);
        SetWindowPos(window, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (content_)
            FitContent();
        return 0;
    case WM_ACTIVATE:
        if (content_)
            SetFocus(content_);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED: ApplySystemTheme(window); return 0;
    default: return DefWindowProcW(window_, message, wparam, lparam);
    }
}

} // namespace dg
