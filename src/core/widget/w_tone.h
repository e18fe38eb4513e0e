#pragma once

#include "ui/palette.h"

namespace dg {

/// A meaning as a pair of colours: a strong one for icons and text, a soft one for fills.
struct WTone {
    QColor foreground;
    QColor background;

    bool operator==(const WTone&) const = default;

    static const WTone primary;
    static const WTone success;
    static const WTone danger;
    static const WTone warning;
    static const WTone neutral;
};

inline constexpr WTone WTone::primary{ui::colors::primary, ui::colors::primaryTint};
inline constexpr WTone WTone::success{ui::colors::success, ui::colors::successTint};
inline constexpr WTone WTone::danger{ui::colors::danger, ui::colors::dangerTint};
inline constexpr WTone WTone::warning{ui::colors::warning, ui::colors::warningTint};
inline constexpr WTone WTone::neutral{ui::colors::muted, ui::colors::background};

} // namespace dg
