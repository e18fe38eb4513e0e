/*
 * Presents a page on which one variation is searched for and picked, and hands the pick to the
 * awaiting caller. The search field writes into the controller's query, typing and submitting call
 * its searches, and the body follows its results and status. Tapping a row closes the route with
 * that variation, while the close button closes it without one.
 */
#include "feature/opname_stock/widget/w_opname_search.h"

#include "core/widget/kit.h"
#include "core/widget/w_product.h"
#include "ui/layer.h"

namespace dg {

using namespace ui;

namespace {

using SearchController = std::shared_ptr<COpnameSearch>;

constexpr int contentWidth = 720;

QWidget* resultRow(const InventoryVariationModel& variation, bool isSelected, Action onTap)
{
    const QString& sku = variation.sku.orEmpty();
    const QString& barcode = variation.barcode.orEmpty();
    // A barcode equal to the SKU is left blank, so a product that uses one code for both does not
    // show it twice.
    auto* lines = column({.gap = 3, .align = Align::start},
                         {text(orDash(variation.name), {.weight = 700, .maxLines = 2}),
                          caption(dotted({sku.isEmpty() ? "" : "SKU " + sku, barcode == sku ? "" : barcode}), 1),
                          WStockPill(variation.stock.orEmpty(), variation.unitName.orEmpty(), "Stok ")});
    auto* mark = isSelected ? WPill("Dipilih", WTone::success, icons::check)
                            : icon(icons::addCircleOutline, 24, colors::primary);
    return WPanel({.padding = 12, .onTap = std::move(onTap)},
                  row({.gap = 12}, {WProductThumb({.name = variation.name.orEmpty(), .size = 48, .radius = 10}),
                                    expanded(lines), mark}));
}

QWidget* searchBar(const SearchController& c)
{
    auto* clear = when([c] { return !c->query().isEmpty(); },
                       [c] {
                           return iconButton(
                               {.icon = icons::close, .toolTip = "Hapus", .onTap = [c] { c->clear(); }, .size = 32});
                       });
    // Typing goes through onChanged, while submitting starts searchNow directly. The field shares
    // the controller's query, so the clear button above appears and goes with the text.
    auto* field = searchField(c->query, {.id = "opname.search.field",
                                         .hint = "Cari nama, SKU atau barcode",
                                         .suffix = clear,
                                         .autofocus = true,
                                         .height = 44,
                                         .bare = true,
                                         .onChanged = [c](const QString&) { c->onChanged(); },
                                         .onSubmit = [c](const QString&) { spawn(c->searchNow()); }});
    auto* close = iconButton(
        {.icon = icons::close, .toolTip = "Tutup", .onTap = [c] { c->route()->close(); }, .color = colors::ink});
    return box(
        {.color = colors::white},
        column({}, {row({.gap = 8, .padding = {8, 6, 16, 6}},
                        {close,
                         expanded(box({.color = colors::background, .radius = 10, .padding = {12, 0, 4, 0}}, field))}),
                    divider()}));
}

QWidget* nothingToShow(const SearchController& c)
{
    // The order of the checks matters: waiting comes first, then failure, and only what is left
    // counts as a finished search without rows.
    if (c->status->isPending())
        return spinner();
    if (c->status->isError()) {
        return WEmptyState({.icon = icons::cloudOff.outlined(),
                            .title = "Produk gagal dimuat",
                            .message = c->status->message(),
                            .actionLabel = "Coba lagi",
                            .onAction = [c] { spawn(c->searchNow()); },
                            .tone = WTone::warning});
    }
    // With a query the advice is to try other words; without one, an empty answer means that the
    // store has no products to list.
    return WEmptyState(
        {.icon = icons::searchOff,
         .title = "Produk tidak ditemukan",
         .message = c->query.filled() ? "Coba kata lain, SKU, atau barcode." : "Belum ada produk di toko ini."});
}

QWidget* WOpnameSearch(const SearchController& c, const QStringList& selectedIds)
{
    // A failed search hides the rows of an earlier one, because the error notice is drawn in their
    // place.
    const auto hasResults = [c] { return !c->results->empty() && !c->status->isError(); };
    // Capturing by value copies selectedIds, so later redraws do not depend on the caller's list.
    const auto results = [=] {
        auto rows = each(c->results(), [&](const InventoryVariationModel& variation) {
            // A variation without an id cannot be matched and stays unmarked. The tap handler
            // keeps its own copy of the variation, which remains valid when a newer search
            // replaces the list.
            return resultRow(variation, variation.id && selectedIds.contains(*variation.id),
                             [c, variation] { c->route()->close(variation); });
        });
        return scrollView({.padding = 16}, WMaxWidth(contentWidth, column({.gap = 8}, rows)));
    };
    // The thin bar is for a search that runs while rows are listed; without rows, nothingToShow
    // draws the waiting state.
    auto* progress =
        when([=] { return hasResults() && c->status->isLoading(); }, [] { return progressBar({.height = 2}); });
    auto* body =
        when(hasResults, [=] { return dynamic(results); }, [c] { return dynamic([c] { return nothingToShow(c); }); });
    // The bar sits in a box of fixed height, so the rows do not jump when it comes and goes.
    return backOnEscape(page({}, column({}, {searchBar(c), box({.height = 2}, progress), expanded(body)})));
}

} // namespace

Task<std::optional<InventoryVariationModel>> showOpnameSearch(const QStringList& selectedIds,
                                                              const COpnameSearch::Search& search)
{
    return resultOf<InventoryVariationModel>(Navigator::present(
        new PageLayer, [&](const RouteRef&) { return WOpnameSearch(putOwn<COpnameSearch>(search), selectedIds); }));
}

} // namespace dg
