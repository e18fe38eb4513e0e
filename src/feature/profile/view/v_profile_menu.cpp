/*
 * Shows the profile menu as one panel of rows, each of which spawns the push of its screen through
 * ProfileRoute. The rows hold no state, so the view needs no controller.
 */
#include "feature/profile/view/v_profile_menu.h"

#include "core/widget/kit.h"
#include "feature/profile/profile_route.h"

namespace dg {

using namespace ui;

namespace {

QWidget* menuRow(Icon symbol, const QString& title, Action onTap)
{
    return pressable({.onTap = std::move(onTap)}, BoxStyle{.padding = {16, 12}},
                     row({.gap = 14}, {WIconBadge(symbol, WTone::primary, 36),
                                       expanded(text(title, {.size = 15, .weight = 600})), chevron()}));
}

/// A rule that starts after the icon.
QWidget* rule()
{
    // The inset of 66 is the row's padding of 16 plus the badge of 36 plus the gap of 14, which
    // lines the rule up with the title. A change to one of these in menuRow needs the same change
    // here.
    return padded({66, 0, 0, 0}, divider());
}

} // namespace

QWidget* VProfileMenu::build()
{
    return page(
        {.title = "Profil"},
        scrollView({.padding = 16},
                   WMaxWidth(720, WPanel({.padding = 0},
                                         column({}, {menuRow(icons::person.outlined(), "Info Akun",
                                                             [] { spawn(ProfileRoute::toOwnerInfo()); }),
                                                     rule(),
                                                     menuRow(icons::storefront.outlined(), "Info Toko",
                                                             [] { spawn(ProfileRoute::toStoreInfo()); }),
                                                     rule(), menuRow(icons::key.outlined(), "Atur Kata Sandi", [] {
                                                         spawn(ProfileRoute::toChangePassword());
                                                     })})))));
}

} // namespace dg
