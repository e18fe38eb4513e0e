/*
 * Shows the store's stock rows as a searchable, paged list, and one row as a detail page. Tapping
 * a tile hands a copy of its row to the detail page, which builds everything from that copy. Both
 * pages read the optional parts of a row through the same small helpers, and each page then picks
 * its own wording for what is missing.
 */
#include "feature/main/view/v_product.h"

#include "core/widget/kit.h"
#include "feature/main/controller/c_product.h"
#include "ui/layer.h"

namespace dg {

using namespace ui;

namespace {

// A row without a category and a category without a name both come back as an empty string, so
// callers need only test isEmpty.
QString categoryOf(const StockReportModel& stock)
{
    return stock.category ? stock.category->name.orEmpty() : QString();
}

// The name "no-name" marks a product without a real variation and is treated like a missing one.
// The comparison is exact, so "No-Name" would be shown as it stands.
QString variationName(const StockReportModel& stock)
{
    const QString name = stock.variation ? stock.variation->name.orEmpty() : QString();
    return name == "no-name" ? QString() : name;
}

// Gives nullopt both without a variation and without a price, so a missing price is never mistaken
// for a price of zero.
std::optional<Number> priceOf(const StockReportModel& stock)
{
    return stock.variation ? stock.variation->price.plain() : std::nullopt;
}

QString imageOf(const StockReportModel& stock)
{
    return stock.product ? stock.product->image.orEmpty() : QString();
}

// The builder captures the row by value, so the detail page does not depend on the tile that was
// tapped.
void openDetail(const StockReportModel& stock)
{
    spawn(Navigator::present(new PageLayer, [stock](const RouteRef&) { return view<VProductDetail>(stock); }));
}

QWidget* stockTile(const StockReportModel& stock)
{
    // One box serves two cases: it is the thumbnail itself when the row has no image, and
    // otherwise the picture's fallback. It has the picture's size and radius, so the tiles line up
    // either way.
    auto* fallback =
        box({.color = colors::background, .radius = 10, .width = 64, .height = 64, .align = Qt::AlignCenter},
            icon(icons::inventory2.outlined(), 28, colors::hint));
    auto* thumb =
        imageOf(stock).isEmpty() ? fallback : picture(imageOf(stock), {.size = {64, 64}, .radius = 10}, fallback);
    const auto price = priceOf(stock);
    const QString category = categoryOf(stock);
    // The price comes first, and the category only fills in for it. A row with a price shows the
    // price even if it has a category; without a price it shows the category, and with neither
    // "Tanpa kategori".
    const QString second = price                ? Formatter::currency(*price)
                           : category.isEmpty() ? QString("Tanpa kategori")
                                                : category;
    const bool out = StockView::isOutOfStock(stock);
    auto* stockLine = text(out ? QString("Stok habis") : "Stok: " + StockView::stockText(stock),
                           {.size = 13, .weight = 600, .color = out ? colors::danger : colors::warning, .maxLines = 1});
    return WPanel({.padding = 12, .onTap = [stock] { openDetail(stock); }},
                  row({.gap = 12}, {thumb,
                                    expanded(column({.gap = 3}, {text(StockView::displayName(stock),
                                                                      {.size = 15, .weight = 700, .maxLines = 1}),
                                                                 caption(second, 1), stockLine})),
                                    chevron()}));
}

} // namespace

QWidget* VProduct::build()
{
    const auto c = putOnce<CProduct>();
    // The field is bound to the controller's search text, and this page calls onSearch on submit,
    // not on each typed letter.
    auto* search =
        padded({16, 12, 16, 0},
               searchField(c->search, {.id = "product.search", .hint = "Cari produk", .onSubmit = [c](const QString&) {
                                           c->onSearch();
                                       }}));
    // stockTile is handed over as the builder for a row. The item height of 104 must hold a tile's
    // 64 high thumbnail and its 12 of padding above and below, 88 together, so raise it if the
    // tile grows.
    auto* rows =
        WPagedTiles(c, {.emptyText = "Produk tidak ditemukan.", .gridMaxExtent = 420, .itemHeight = 104}, stockTile);
    return page({.title = "Daftar Produk"}, column({}, {search, expanded(rows)}));
}

// Works only from row_, so the page shows the stock as it was when the list handed it over.
QWidget* VProductDetail::build()
{
    const StockReportModel& stock = row_;
    const QString name = StockView::displayName(stock);
    const bool out = StockView::isOutOfStock(stock);
    auto* initial = box({.color = colors::primaryTint, .radius = 16, .align = Qt::AlignCenter},
                        text(StockView::initial(name), {.size = 56, .weight = 700, .color = colors::primary}));
    // The width is capped at 720 and rounded down to a multiple of 8, so small changes of the
    // window give the same picture size: widths from 496 to 503 all become 496. The cap matches
    // the WMaxWidth around the page's content.
    auto* art = byWidth([](int width) { return std::min(width, 720) / 8 * 8; },
                        [stock, initial](int width) -> QWidget* {
                            // The height follows from the width at a ratio of 1.6, so 720 gives
                            // 450. The box with the initial gets the same height, which keeps the
                            // content below in place when there is no picture.
                            const QSize size(width, int(width / 1.6));
                            return imageOf(stock).isEmpty() ? box({.height = size.height()}, initial)
                                                            : picture(imageOf(stock), {.size = size, .radius = 16},
                                                                      box({.height = size.height()}, initial));
                        });
    const QString variation = variationName(stock);
    const QString category = categoryOf(stock);
    const auto price = priceOf(stock);
    auto* pills = wrap(
        8, {WPill(category.isEmpty() ? QString("Tanpa kategori") : category, WTone::neutral, icons::sell.outlined()),
            variation.isEmpty() ? nullptr : WPill("Varian: " + variation, WTone::primary)});
    // A missing price is a dash here, whereas the list's tile falls back to the category; this
    // page already shows the category in its own pill.
    auto* stats = row({.gap = 12, .align = Align::stretch},
                      {expanded(WStatCard("Harga jual", price ? Formatter::currency(*price) : QString("-"),
                                          WTone::primary, icons::payments.outlined())),
                       expanded(WStatCard("Stok di toko ini", out ? QString("Habis") : StockView::stockText(stock),
                                          out ? WTone::danger : WTone::warning, icons::inventory2.outlined()))});
    const QString unit = stock.firstUnit ? stock.firstUnit->name.orEmpty() : QString();
    // The name row reads the product's own name instead of the display name used as the heading,
    // and shows a dash if there is none. Category and unit arrive as empty strings when missing,
    // hence filledOrDash for them and orDash for the optional name.
    auto* info = WSection("Informasi",
                          {WInfoRow("Nama produk", orDash(stock.product ? stock.product->name.plain() : std::nullopt)),
                           variation.isEmpty() ? nullptr : WInfoRow("Varian", variation),
                           WInfoRow("Kategori", filledOrDash(category)), WInfoRow("Satuan dasar", filledOrDash(unit))});
    // Stays null while there is stock, so the warning takes part in the page only when the product
    // has run out.
    auto* notice =
        out ? WPanel({.color = colors::dangerTint},
                     row({.gap = 12, .align = Align::start},
                         {icon(icons::warningAmber, 22, colors::danger),
                          expanded(text("Stok habis. Tambah stok lewat pembelian atau stok opname agar produk "
                                        "bisa dijual lagi.",
                                        {.color = colors::danger}))}))
            : nullptr;
    return page(
        {.title = "Detail Produk"},
        scrollView({.padding = 16}, WMaxWidth(720, column({.gap = 16}, {art, text(name, {.size = 20, .weight = 700}),
                                                                        pills, stats, info, notice}))));
}

} // namespace dg
