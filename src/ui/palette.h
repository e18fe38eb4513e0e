/*
 * Gives the toolkit its colours as compile-time constants built by rgb(), with withOpacity() for
 * shades worked out at run time.
 */
#pragma once

#include <QColor>

// Every colour of the toolkit, by name.

namespace dg::ui {

// The opacity comes from `alpha` alone, and a top byte in `value` is ignored: rgb(0x0F1722, 120)
// is 120 / 255, about 47 percent opaque.
constexpr QColor rgb(QRgb value, int alpha = 255)
{
    return {qRed(value), qGreen(value), qBlue(value), alpha};
}

inline QColor withOpacity(QColor color, float opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

namespace colors {

inline constexpr QColor none = rgb(0x000000, 0);
inline constexpr QColor white = rgb(0xFFFFFF);

inline constexpr QColor primary = rgb(0x1F7FBF);
inline constexpr QColor primaryTint = rgb(0xE3F1FA);
inline constexpr QColor primaryDark = rgb(0x16649A);

inline constexpr QColor background = rgb(0xF2F5F9);
inline constexpr QColor ink = rgb(0x1B2430);
inline constexpr QColor muted = rgb(0x5B6576);
inline constexpr QColor hint = rgb(0x8A94A6);
inline constexpr QColor line = rgb(0xE4E9F0);
inline constexpr QColor lineStrong = rgb(0xC5CDD9);
inline constexpr QColor scrim = rgb(0x0F1722, 120);
/// Under the command palette.
inline constexpr QColor paletteScrim = rgb(0x000000, 97);

inline constexpr QColor success = rgb(0x1F9D55);
inline constexpr QColor successTint = rgb(0xE6F6EC);
inline constexpr QColor danger = rgb(0xD93838);
inline constexpr QColor dangerTint = rgb(0xFDECEC);
inline constexpr QColor warning = rgb(0xE8710A);
inline constexpr QColor warningTint = rgb(0xFDF0E2);

} // namespace colors
} // namespace dg::ui
