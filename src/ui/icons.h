#pragma once

namespace dg::ui {

/// A glyph of the icon fonts, which scripts/make-icons makes. The code point is the same in all three:
///
///     filled    assets:fonts/icons-filled.ttf    family "Dagangora Icons Filled"
///     outlined  assets:fonts/icons-outlined.otf  family "Dagangora Icons Outlined"
///     round     assets:fonts/icons-round.otf     family "Dagangora Icons Round"
struct Icon {
    enum class Style : char { filled, outlined, round };

    char16_t code = 0;
    Style style = Style::filled;

    constexpr Icon outlined() const { return {code, Style::outlined}; }
    constexpr Icon round() const { return {code, Style::round}; }
    constexpr explicit operator bool() const { return code != 0; }
    constexpr bool operator==(const Icon&) const = default;
};

/// Every icon by its name in camel case. A keyword takes a suffix: `deleteIcon`.
namespace icons {
#include "ui/icon_list.inc"
} // namespace icons

} // namespace dg::ui
