#include "runner/windows/process.h"

#include "engine/embedder.h"

#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>

namespace dg {

void OpenDebugConsole()
{
    if (!AllocConsole())
        return;
    if (!std::freopen("CONOUT$", "w", stdout))
        _dup2(_fileno(stdout), 1);
    if (!std::freopen("CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    EmbedderResyncOutputStreams();
}

std::vector<std::string> ReadCommandLineArguments()
{
    int count = 0;
    wchar_t** parts = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!parts)
        return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(WideToUtf8(parts[i]));
    LocalFree(parts);
    return arguments;
}

std::string WideToUtf8(const wchar_t* text)
{
    if (!text)
        return {};
    constexpr std::size_t longestText = 0x7fff;
    const int length = int(wcsnlen(text, longestText));
    const auto convert = [&](char* into, int size) {
        return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, into, size, nullptr, nullptr);
    };
    std::string utf8(convert(nullptr, 0), '\0');
    return !utf8.empty() && convert(utf8.data(), int(utf8.size())) ? utf8 : std::string();
}

} // namespace dg
