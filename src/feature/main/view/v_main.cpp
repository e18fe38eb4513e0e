/*
 * Builds the shell around the five tabs: a bottom bar on a phone, a rail on wider windows, and the
 * selected tab's page beside them. session->tabIndex is the one state they share. The navigation
 * writes it, the page and the rail follow it, and other views can switch tabs by assigning to it,
 * as the dashboard's shift banner does.
 */
#include "feature/main/view/v_main.h"
#include "core/widget/kit.h"
#include "feature/finance/finance_route.h"
#include "feature/main/view/v_dashboard.h"
#include "feature/main/view/v_other.h"
#include "feature/main/view/v_product.h"
#include "feature/main/widget/app_shortcuts.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/shared/c_main.h"

namespace dg {

using namespace ui;

namespace {

struct MainTab {
    QString label;
    Icon icon;
    Icon selectedIcon;
    Builder page;
    bool center = false;
};

// An entry's position is its tab number, the value held in tabIndex, and the dashboard relies on
// Kasir being number 2. The list is static, so the pointers and references that the navigation and
// the page key take into it remain valid.
const std::vector<MainTab>& tabs()
{
    static const std::vector<MainTab> all{
        {"Beranda", icons::home.outlined(), icons::home.round(), view<VDashboard>},

        {"Produk", icons::inventory2.outlined(), icons::inventory2.round(), view<VProduct>},

        {"Kasir", icons::pointOfSale.outlined(), icons::pointOfSale, PosCashierRoute::tab, true},

        {"Keuangan", icons::accountBalanceWallet.outlined(), icons::accountBalanceWallet, FinanceRoute::tab},

        {"Lainnya", icons::gridView.outlined(), icons::gridView.round(), view<VOther>},
    };
    return all;
}

QWidget* centerIcon(const MainTab& tab, const Prop<bool>& selected)
{
    const auto style = [selected] {
        return BoxStyle{
            .color = selected() ? colors::primaryDark : colors::primary, .radius = pill, .width = 40, .height = 40};
    };
    return box(style, icon([=] { return selected() ? tab.selectedIcon : tab.icon; }, 22, colors::white));
}

NavigationOptions navigation(const std::shared_ptr<CMain>& session)
{
    NavigationOptions options{.selected = session->tabIndex,
                              .onSelect = [session](int index) { session->tabIndex = index; }};
    for (const MainTab& tab : tabs()) {
        options.destinations.push_back({tab.label, tab.icon, tab.selectedIcon});
        // Capturing by reference is sound here because tab refers to an entry of the static list
        // and not to a copy local to the loop.
        if (tab.center)
            options.destinations.back().badge = [&tab](const Prop<bool>& selected) {
                return centerIcon(tab, selected);
            };
    }
    return options;
}

QWidget* rail(const std::shared_ptr<CMain>& session, bool extended)
{
    auto* name = extended ? text("Dagangora", {.size = 18, .weight = 800, .color = colors::primaryDark}) : nullptr;
    auto* header = row({.gap = 10, .padding = {8, 4, 8, 16}, .justify = extended ? Justify::start : Justify::center},
                       {assetImage("assets/logo.png", {36, 36}), name});
    return row({.align = Align::stretch},
               {navigationRail(navigation(session), extended, header, shortcutButtons(extended)), divider()});
}

} // namespace

QWidget* VMain::build()
{
    const auto session = find<CMain>();
    // The entry's address serves as the key for the page: the same tab gives the same pointer, so
    // the page changes just with the tab. A negative index becomes a huge one in the cast, and
    // at() throws for it as for any index past the end.
    const auto selected = [session] { return &tabs().at(std::size_t(session->tabIndex())); };

    // On a desktop the cashier brings its own frame, and takes the whole window.
    const auto railClass = [selected] {
        return Breakpoints::isDesktop() && selected()->center ? WidthClass::phone : Breakpoints::current();
    };
    // The phone class stands for no rail. A desktop on tab 0 gets the extended rail, and a desktop
    // on tab 2 is reported as a phone and gets none. A width between phone and desktop gets the
    // narrow rail, on the cashier tab too.
    auto* side = keyed(railClass, [session](WidthClass width) {
        return width == WidthClass::phone ? nullptr : rail(session, width == WidthClass::desktop);
    });
    // Goes by the real width and not by railClass, so a desktop showing the cashier does not get a
    // bottom bar in place of its rail.
    auto* bottom =
        responsive([session] { return navigationBar(navigation(session)); }, []() -> QWidget* { return nullptr; });
    // Beside the navigation and not within it, so that a resize leaves the tab's page as it is.
    auto* content = keyed(selected, [](const MainTab* tab) { return tab->page ? tab->page() : nullptr; });

    return WAppShortcuts(page({.bottomBar = bottom}, row({.align = Align::stretch}, {side, expanded(content)})));
}

} // namespace dg
