#pragma once

#include <QPalette>

namespace dg {

struct ThemeMain {
    /// For what Qt paints by itself, such as a text selection. The system's dark mode is never followed.
    static QPalette light();
};

} // namespace dg
