/*
 * Builds the cashier page for three width classes, and the phone's separate cart page.
 * VPosCashier::build obtains one CPosCashier and hands it to the helpers, so that filters, product
 * grid, totals bar and cart panel work on the same cart. Desktop goes to its own view, while phone
 * and tablet share narrow(), which adds the offline banner and puts the content behind the shift
 * gate. Values passed as lambdas are read again later, so labels and colours can follow the
 * controller. The cart page looks the controller up instead of creating it, and copes with its
 * absence.
 */
#include "feature/pos_cashier/view/v_pos_cashier.h"

#include "core/widget/kit.h"
#include "core/widget/w_offline_banner.h"
#include "feature/offline/offline_route.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/pos_cashier/view/v_pos_desktop.h"
#include "feature/pos_cashier/widget/w_cart_panel.h"
#include "feature/pos_cashier/widget/w_pos_product.h"
#include "feature/pos_cashier/widget/w_round_badge.h"
#include "feature/shared/c_main.h"

namespace dg {

using namespace ui;

namespace {

// The search box only looks like a text field: a tap opens the search page, and the box shows the
// controller's keyword or, while that is empty, the hint.
QWidget* filters(const std::shared_ptr<CPosCashier>& c)
{
    const auto searching = [c] { return !c->keyword().isEmpty(); };
    auto* boxContent = row(
        {.gap = 10},
        {icon(icons::search, 20, colors::muted),
         expanded(text(
             [c] { return c->keyword().isEmpty() ? QStringLiteral("Cari produk\u2026") : c->keyword(); },
             {.size = 14, .color = [searching] { return searching() ? colors::ink : colors::hint; }, .maxLines = 1}))});
    auto* searchBox = pressable(
        {.id = "pos.search", .onTap = [] { PosCashierRoute::toSearch(); }, .name = "Cari produk"},
        [searching] {
            return BoxStyle{.color = colors::white,
                            .border = searching() ? colors::primary : colors::line,
                            .radius = 12,
                            .padding = {14, 0},
                            .height = 48};
        },
        boxContent);
    auto* clear = when(searching, [c] {
        return iconButton(
            {.icon = icons::close, .toolTip = "Hapus pencarian", .onTap = [c] { spawn(c->clearSearch()); }});
    });
    // Disabled while a scan runs, so that a second tap cannot start another one.
    auto* scan = iconButton({.icon = icons::qrCodeScanner,
                             .toolTip = "Scan barcode",
                             .onTap = [c] { spawn(c->onScanBarcode()); },
                             .enabled = [c] { return !c->scanning(); },
                             .color = colors::primary});
    auto* chips = dynamic([c] {
        // The first chip stands for no category: it is selected while selectedCategory() is empty,
        // and its tap passes nullopt.
        Children all{chip({.label = "Semua Kategori",
                           .selected = [c] { return !c->selectedCategory().has_value(); },
                           .onTap = [c] { c->onSelectCategories(std::nullopt); }})};
        // The handlers outlive this loop, so they copy the category instead of keeping the loop's
        // reference. Selection is compared by id, so a chip still matches when the list holds new
        // copies of the same category.
        for (const CategoriesModel& category : c->categories())
            all.push_back(chip(
                {.label = orDash(category.name),
                 .selected = [c, id = category.id] { return c->selectedCategory() && c->selectedCategory()->id == id; },
                 .onTap = [c, category] { c->onSelectCategories(category); }}));
        return row({.gap = 8}, all);
    });
    return column({.gap = 10, .padding = {12, 12, 12, 0}},
                  {row({.gap = 4}, {expanded(searchBox), clear, scan}), scrollView({.axis = Qt::Horizontal}, chips)});
}

QWidget* heldOrdersButton(const std::shared_ptr<CPosCashier>& c)
{
    auto* button = iconButton(
        {.id = "pos.orders", .icon = icons::receiptLong.outlined(), .toolTip = "Daftar pesanan", .onTap = [] {
             PosCashierRoute::toListOrder();
         }});
    auto* count = WCountBadge([c] { return c->holdCount(); }, 2);
    return stack({button, count});
}

QWidget* phoneContent(const std::shared_ptr<CPosCashier>& c)
{
    // The bar is there only while the cart holds something. Until a preview exists its amount
    // reads "Rincian", so no total is shown that has not been worked out.
    auto* bar = when(
        [c] { return !c->cart().empty(); },
        [c] {
            return WTotalBar(
                {.count = [c] { return QString::number(c->cartQuantity()) + " item"; },
                 .amount = [c] { return c->preview() ? Formatter::currency(c->preview()->total) : QString("Rincian"); },
                 .onTap = [] { PosCashierRoute::toCart(); }});
        });
    return column({}, {filters(c), expanded(WPosProductGrid(c, false)), bar});
}

QWidget* tabletContent(const std::shared_ptr<CPosCashier>& c)
{
    // By the window's width, as the rail beside the content takes its share first.
    auto* panel = keyed([] { return ui::windowWidth() >= 840 ? 360 : 300; },
                        [c](int panelWidth) {
                            return row({.align = Align::stretch},
                                       {expanded(column({}, {filters(c), expanded(WPosProductGrid(c, true))})),
                                        divider(), box({.width = panelWidth}, WCartPanel(c, true))});
                        });
    return panel;
}

QWidget* narrow(const std::shared_ptr<CPosCashier>& c, bool tablet)
{
    const auto session = find<CMain>();
    // The way to the summary is offered only while the shift is open, as that page is also where
    // the shift gets closed.
    auto* shift = when([session] { return session->shiftState() == ShiftState::open; },
                       [] {
                           return iconButton({.id = "pos.summary",
                                              .icon = icons::summarize.outlined(),
                                              .toolTip = "Ringkasan & tutup kasir",
                                              .onTap = [] { PosCashierRoute::toSummary(); }});
                       });
    // The gate receives a function, not a finished widget, so the content is built only when the
    // gate calls it.
    auto* content = posShiftGate([c, tablet] { return tablet ? tabletContent(c) : phoneContent(c); });
    return page({.title = QString("Kasir"), .actions = {heldOrdersButton(c), shift}},
                column({}, {WOfflineBanner([] { OfflineRoute::toQueue(); }), expanded(content)}));
}

} // namespace

QWidget* VPosCashier::build()
{
    // The controller is obtained outside the responsive builder, so a change of width class swaps
    // the layout but keeps the cart.
    const auto c = putOnce<CPosCashier>();
    return responsive([c](WidthClass width) -> QWidget* {
        if (width == WidthClass::desktop)
            return view<VPosDesktop>();
        return narrow(c, width == WidthClass::tablet);
    });
}

QWidget* VPosCashierCart::build()
{
    const auto c = findController<CPosCashier>();
    // Without a cashier controller there is no cart to show, so the page falls back to the
    // empty-cart placeholder and WCartPanel is not handed a null pointer.
    if (!c)
        return page({.title = QString("Rincian Pesanan")},
                    centered(WPlaceholder({.message = "Pilih produk di daftar untuk menambahkannya.",
                                           .icon = icons::shoppingCart.outlined(),
                                           .title = "Keranjang masih kosong."})));
    return page({.title = [c] { return "Rincian Pesanan (" + QString::number(c->cartQuantity()) + ")"; }},
                WCartPanel(c, false));
}

} // namespace dg
