/*
 * Sends a short message to the application's root, coloured by its type; without a root it is
 * dropped.
 */
#include "core/widget/w_snack_bar.h"

#include "ui/palette.h"
#include "ui/root.h"

namespace dg {

void WSnackBar::show(const std::optional<QString>& text, WSnackBarType type)
{
    // Indexed by the enum's value, so both orders must match.
    constexpr std::array backgrounds{ui::rgb(0x2E7D32), ui::rgb(0xB26A00), ui::rgb(0xC62828), ui::rgb(0x37474F)};
    if (auto* root = ui::Root::instance(); root && text && !text->isEmpty())
        root->showSnackBar(*text, backgrounds.at(std::size_t(type)));
}

} // namespace dg
