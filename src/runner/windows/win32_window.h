#pragma once

#include <windows.h>

#include <string>

namespace dg {

/// A top-level window that follows its monitor's DPI and the user's light or dark choice, and holds one child.
class Win32Window {
public:
    Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    virtual ~Win32Window();

    /// Makes the window, hidden. Origin and size are in logical pixels at 96 DPI.
    bool CreateScaled(const std::wstring& title, POINT origin, SIZE size);
    void DestroyWindowAndClass();
    void ShowNormal();
    void AttachContent(HWND child);
    RECT ClientRect() const;
    void SetQuitOnClose(bool quit) { quitOnClose_ = quit; }

    static void ApplySystemTheme(HWND window);

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool AfterCreate() { return true; }
    virtual void BeforeDestroy() {}

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    void FitContent();

    bool quitOnClose_ = false;
    HWND window_ = nullptr;
    HWND content_ = nullptr;
};

} // namespace dg
