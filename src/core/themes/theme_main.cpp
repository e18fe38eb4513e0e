/*
 * Builds the light palette from the app's own colours.
 */
#include "core/themes/theme_main.h"

#include "ui/palette.h"

namespace dg {

QPalette ThemeMain::light()
{
    using namespace ui::colors;
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
    // in that order.
    QPalette palette(ink, white, white, lineStrong, line, ink, white, white, background);
    palette.setColor(QPalette::Highlight, ui::withOpacity(primary, 0.28F));
    palette.setColor(QPalette::HighlightedText, ink);
    palette.setColor(QPalette::PlaceholderText, hint);
    return palette;
}

} // namespace dg
