#pragma once

// Plain C++, so that the Windows runner and its tests build it without Qt.

#include <algorithm>

namespace dg {

struct WindowBox {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;

    bool operator==(const WindowBox&) const = default;
};

/// The first window where it was asked for, when that lies inside the screen's work area; otherwise as much of it as
/// fits, moved no further than it must be. A 1280 by 820 window on a 768-pixel screen would hide its bottom buttons.
constexpr WindowBox fitIntoWorkArea(WindowBox wanted, WindowBox workArea)
{
    if (workArea.width <= 0 || workArea.height <= 0)
        return wanted;
    const long width = std::clamp(wanted.width, 0L, workArea.width);
    const long height = std::clamp(wanted.height, 0L, workArea.height);
    return {std::clamp(wanted.left, workArea.left, workArea.left + workArea.width - width),
            std::clamp(wanted.top, workArea.top, workArea.top + workArea.height - height), width, height};
}

} // namespace dg
