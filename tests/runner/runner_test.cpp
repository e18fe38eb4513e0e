/*
 * Runs the program's real `wWinMain` against the fake engine and checks its window, its calls to
 * the engine and its resources. `runProgram` plants a test in the message loop and closes the
 * window afterwards, which lets `wWinMain` return. `main` resets the shared `engine` before each
 * test, and one test starts this executable again with arguments to see how they are handed on.
 */
#include "fake_engine.h"
#include "runner/windows/process.h"

#include <iostream>
#include <sstream>
#include <utility>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int);

namespace dg::test {
namespace {

constexpr wchar_t className[] = L"APP_RUNNER_WIN32_WINDOW";
constexpr wchar_t themeKey[] = LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)";

// Never reset between tests; the child process returns it as its exit code.
int failures = 0;

// Counts a failure and carries on, so a failed check inside the message loop does not keep the
// window from being closed.
void check(bool holds, const char* what, int line)
{
    if (!holds) {
        ++failures;
        std::cout << "runner_test.cpp:" << line << ": failed: " << what << '\n';
    }
}

// Takes variable arguments so that a condition may contain commas.
#define CHECK(...) check(bool(__VA_ARGS__), #__VA_ARGS__, __LINE__)

// Looked up anew on each call, so it is null before the window exists and after it is gone.
HWND host()
{
    return FindWindowW(className, L"Dagangora");
}

/// Runs the whole program, with `test` in its message loop before the first frame, and then closes its window.
int runProgram(void (*test)() = [] {})
{
    // Static because the timer callback is a plain function pointer and cannot capture the test.
    static void (*pending)();
    pending = test;
    // The timer is set when the runner asks for a redraw but fires only once messages are
    // dispatched, so the test meets a program that is fully started.
    engine.onRedraw = [] {
        SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
            // A timer repeats until it is killed, and the test must run once.
            KillTimer(nullptr, timer);
            pending();
            // Posted, not sent, so that the window closes after this callback has returned.
            PostMessageW(host(), WM_CLOSE, 0, 0);
        });
    };
    return wWinMain(nullptr, nullptr, nullptr, SW_HIDE);
}

bool hostIsAt(LONG x, LONG y, LONG width, LONG height)
{
    const RECT wanted{x, y, x + width, y + height};
    RECT rect;
    return GetWindowRect(host(), &rect) && EqualRect(&rect, &wanted);
}

bool viewFillsHost()
{
    RECT client;
    RECT view;
    GetClientRect(host(), &client);
    GetWindowRect(engine.view, &view);
    // The view's rectangle is in screen coordinates and the client area starts at 0,0, so the
    // view's two corners are converted before the comparison.
    MapWindowPoints(nullptr, host(), reinterpret_cast<POINT*>(&view), 2);
    return GetParent(engine.view) == host() && EqualRect(&client, &view);
}

void startsHiddenAndEndsWithItsWindow()
{
    const int exitCode = runProgram([] {
        CHECK(hostIsAt(60, 40, 1280, 820));
        CHECK(viewFillsHost());
        RECT client;
        GetClientRect(host(), &client);
        CHECK(engine.viewSize.cx == client.right && engine.viewSize.cy == client.bottom);
        CHECK(!IsWindowVisible(host()));
        // The window must stay hidden until the first frame is drawn, and this call stands for
        // that frame.
        engine.drawFrame();
        CHECK(IsWindowVisible(host()));
        CHECK(GetClassLongPtrW(host(), GCLP_HICON));
    });
    CHECK(exitCode == 0);
    CHECK(engine.paths == R"(data\app_assets data\icudtl.dat data\app.so)");
    CHECK(engine.arguments.empty());
    // The order is part of the check: plug-ins are registered before the redraw, and the view goes
    // before its engine.
    CHECK(engine.calls
          == "engine view connectivity secure_storage geolocation permissions receipt_printer url_launcher "
             "redraw ~view ~engine ");
    WNDCLASSW windowClass;
    // The window class must be gone as well, since a later run registers the same name again.
    CHECK(!GetClassInfoW(GetModuleHandleW(nullptr), className, &windowClass));
}

void followsTheDpi()
{
    // 144 is 1.5 times 96, so 60, 40, 1280 and 820 become 90, 60, 1920 and 1230.
    engine.dpi = 144;
    runProgram([] {
        CHECK(hostIsAt(90, 60, 1920, 1230));
        RECT suggested{10, 20, 810, 620};
        // Called directly: the system does not let a program send this message.
        reinterpret_cast<WNDPROC>(GetWindowLongPtrW(host(), GWLP_WNDPROC))(host(), WM_DPICHANGED, MAKEWPARAM(96, 96),
                                                                           reinterpret_cast<LPARAM>(&suggested));
        // The suggested rectangle is taken as it is: 810 - 10 by 620 - 20, with no scaling.
        CHECK(hostIsAt(10, 20, 800, 600));
        CHECK(viewFillsHost());
    });
}

void offersMessagesToTheEngineFirst()
{
    runProgram([] {
        // The focus starts on the host, so the check proves that activation passes it on to the
        // view.
        SetFocus(host());
        SendMessageW(host(), WM_ACTIVATE, WA_ACTIVE, 0);
        CHECK(GetFocus() == engine.view);

        engine.calls.clear();
        SendMessageW(host(), WM_FONTCHANGE, 0, 0);
        engine.ownMessage = WM_FONTCHANGE;
        CHECK(SendMessageW(host(), WM_FONTCHANGE, 0, 0) == 42);
        // The first message reached the runner, which reloaded the fonts. The second was claimed
        // by the engine, so "fonts" is noted once.
        CHECK(engine.calls == "fonts ");
    });
}

void setLightTheme(DWORD light)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, themeKey, L"AppsUseLightTheme", REG_DWORD, &light, sizeof light);
}

void followsTheTheme()
{
    setLightTheme(0);
    runProgram([] {
        CHECK(engine.darkFrame == true);
        setLightTheme(1);
        SendMessageW(host(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
        CHECK(engine.darkFrame == false);
    });

    RegDeleteKeyValueW(HKEY_CURRENT_USER, themeKey, L"AppsUseLightTheme");
    // The earlier run left false here, which would hide whether the next run sets the frame at
    // all.
    engine.darkFrame.reset();
    runProgram();
    CHECK(!engine.darkFrame.has_value());
}

void failsWithoutItsApplication()
{
    engine.hasAppLibrary = false;
    std::ostringstream errors;
    auto* const original = std::cerr.rdbuf(errors.rdbuf());
    CHECK(runProgram() == 1);
    // Must be restored while `errors` still exists, or `std::cerr` would go on writing to a
    // destroyed buffer.
    std::cerr.rdbuf(original);
    CHECK(errors.str() == "Failed to create view controller.\n");
    CHECK(engine.calls == "engine ~engine ");
    CHECK(!host());
}

std::wstring ownPath()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

void handsOnItsArguments()
{
    // A writable string, because `CreateProcessW` may change the command line. The first word is
    // the program's name; the third argument holds half a surrogate pair and is expected to arrive
    // empty.
    std::wstring line = L"runner a \"b c\" x\xD800y \x00E9\xD83D\xDE00";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    CHECK(
        CreateProcessW(ownPath().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child));
    WaitForSingleObject(child.hProcess, INFINITE);
    // Starts at 1 so that a child whose exit code cannot be read counts as failed.
    DWORD childFailures = 1;
    GetExitCodeProcess(child.hProcess, &childFailures);
    CHECK(childFailures == 0);

    CHECK(WideToUtf8(nullptr).empty());
    // The text is cut off at 32767 characters.
    CHECK(WideToUtf8(std::wstring(40000, L'x').c_str()).size() == 32767);
}

void receivesTheArguments()
{
    runProgram();
    CHECK(engine.arguments == "[a][b c][][\xC3\xA9\xF0\x9F\x98\x80]");
}

// The view points into the loaded module, so nothing is copied or has to be freed.
std::string_view resource(int id, const char* type)
{
    const HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, found))), SizeofResource(nullptr, found)};
}

void carriesItsResources()
{
    CHECK(resource(1, RT_MANIFEST).find(">PerMonitorV2<") != std::string_view::npos);

    // Six bytes, then fourteen for each size. The width of 256 is written as 0.
    const std::string_view icons = resource(101, RT_GROUP_ICON);
    std::string sizes;
    // The cast matters for 128, which a signed `char` would show as -128. The byte at offset 6 is
    // the colour depth.
    for (std::size_t at = 6; at < icons.size(); at += 14)
        sizes += std::to_string(BYTE(icons[at])) + '/' + std::to_string(icons[at + 6]) + ' ';
    CHECK(sizes == "16/32 24/32 32/32 48/32 64/32 128/32 0/32 ");

    char block[4096];
    void* text = nullptr;
    UINT size = 0;
    CHECK(GetFileVersionInfoW(ownPath().c_str(), 0, sizeof block, block)
          && VerQueryValueW(block, LR"(\StringFileInfo\040904e4\FileDescription)", &text, &size)
          && WideToUtf8(static_cast<wchar_t*>(text)) == "Dagangora - Kasir & Stok Toko");
}

} // namespace
} // namespace dg::test

int main(int argc, char**)
{
    using namespace dg::test;
    // Only the child is started with arguments, so it runs this single test and cannot start a
    // child of its own.
    if (argc > 1) {
        receivesTheArguments();
        return failures;
    }
    for (const auto test : {startsHiddenAndEndsWithItsWindow, followsTheDpi, offersMessagesToTheEngineFirst,
                            followsTheTheme, failsWithoutItsApplication, handsOnItsArguments, carriesItsResources}) {
        engine = {};
        test();
    }
    return failures > 0;
}
