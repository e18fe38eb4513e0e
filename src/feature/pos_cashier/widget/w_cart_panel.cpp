/*
 * Builds the phone's and tablet's cart from a shared CPosCashier: the customer, the scrolling
 * lines, and a summary below them with the pay button. The widgets hold no cart state; their
 * closures read the cashier again, so new quantities and amounts show without rebuilding the
 * panel. Rows are tied to lines by id, and a row looks its line up in the cart by that key.
 * Amounts come from the pricing preview, which can be absent or behind the cart, so payment opens
 * only while the preview is current.
 */
#include "feature/pos_cashier/widget/w_cart_panel.h"

#include "base/decimal.h"
#include "core/widget/kit.h"
#include "feature/pos_cashier/dialog/d_checkout_options.h"
#include "feature/pos_cashier/dialog/d_edit_cart.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/pos_cashier/widget/w_cart_parts.h"

namespace dg {

using namespace ui;
using namespace carts;

namespace {

// Text that does not parse counts as zero, so "abc" and "0.00" both give false, while "-50" gives
// true.
bool isNonZero(const QString& amount)
{
    const auto number = Decimal::parse(amount.trimmed());
    return number && !number->isZero();
}

QWidget* customerRow(const std::shared_ptr<CPosCashier>& c)
{
    const auto named = [c] { return c->customer() && !c->customer()->name.orEmpty().isEmpty(); };
    auto* glyph = icon([named] { return named() ? icons::person.outlined() : icons::personAddAlt; }, 22,
                       [named] { return named() ? colors::ink : colors::primary; });
    auto* label = text([c, named] { return named() ? *c->customer()->name : QString("Tambah Pelanggan"); },
                       {.size = 14,
                        .weight = 600,
                        .color = [named] { return named() ? colors::ink : colors::primary; },
                        .maxLines = 1});
    return pressable({.id = "pos.customer", .onTap = [c] { spawn(DCheckoutOptions::customer(c)); }},
                     BoxStyle{.color = colors::white, .padding = {16, 12}},
                     row({.gap = 10}, {glyph, expanded(label), chevron()}));
}

} // namespace

// A selected unit with an empty name is passed over as if none were selected. If the variation has
// no named unit either, the result is empty and the callers leave the unit out.
QString unitNameOf(const EnPosCart& line)
{
    if (line.selectedUnit && !line.selectedUnit->name.orEmpty().isEmpty())
        return *line.selectedUnit->name;
    return line.variation.unit.orEmpty().name.orEmpty();
}

// The subtotal is listed even at zero; the other rows need a non-zero amount. With subtotal
// "20000", discount "5000" and the rest zero, the result is two rows, Subtotal and Diskon, the
// second with minus set.
std::vector<PreviewRow> previewRows(const PricingPreviewResult& result, bool withPaymentFee)
{
    std::vector<PreviewRow> rows{{"Subtotal", result.subtotal}};
    // The amount is passed on as it came. The minus flag only marks the row, and totalsBlock
    // writes the sign and picks the colour from it.
    const auto add = [&](const QString& label, const QString& amount, bool minus = false) {
        if (isNonZero(amount))
            rows.push_back({label, amount, minus});
    };
    add("Diskon otomatis", result.automatic, true);
    add("Diskon", result.discount, true);
    add(result.voucherName ? "Voucher (" + *result.voucherName + ")" : QString("Voucher"), result.voucher, true);
    add("Tukar poin", result.exchange, true);
    add("Pajak", result.tax);
    add("Layanan", result.service);
    add("Biaya tambahan", result.additional);
    add("Ongkos kirim", result.shipping);
    if (withPaymentFee)
        add("Biaya pembayaran", result.paymentFee);
    add("Pembulatan", result.rounding);
    return rows;
}

// Gives null when the key is no longer in the cart. Name, unit and quantity are plain values taken
// at build time; they follow the cart because WCartPanel builds the row's content anew when lookOf
// gives a different result.
QWidget* WCartLine(const std::shared_ptr<CPosCashier>& c, const QString& key)
{
    const std::optional<EnPosCart> line = lineOf(c, key);
    if (!line)
        return nullptr;
    const QString variation = variationNameOf(*line);
    const QString unit = unitNameOf(*line);
    auto* texts =
        column({.gap = 2},
               {text(orDash(line->product.name), {.size = 14, .weight = 600, .maxLines = 2}),
                variation.isEmpty() ? nullptr : caption(variation, 1),
                unit.isEmpty() ? nullptr : text("Satuan: " + unit.toUpper(), {.size = 12, .color = colors::warning})});
    // Read live by key, because a price can arrive after the row is built. The text stays empty
    // while the preview is absent or lacks this line.
    auto* amount = text(
        [c, key] {
            const auto& result = c->preview();
            const PricingPreviewLine* priced = result ? result->line(key) : nullptr;
            return priced ? Formatter::currency(priced->subtotal) : QString();
        },
        {.size = 14, .weight = 600});
    auto* qty =
        box({.width = 32}, text(QString::number(line->qty), {.size = 15, .weight = 800, .color = colors::primary}));
    const EnPosCart& shown = *line;
    return pressable({.onTap = [c, shown] { spawn(DEditCart::show(c, shown)); }, .name = orDash(line->product.name)},
                     BoxStyle{.padding = {16, 12}}, row({.gap = 8}, {qty, expanded(texts), amount}));
}

QWidget* WPreviewSummary(const std::shared_ptr<CPosCashier>& c)
{
    auto* handle = centered(box({.color = colors::lineStrong, .radius = pill, .width = 36, .height = 4}));
    auto* actions =
        actionTiles(c, {.prefix = "pos", .costs = "Biaya Lain", .clear = "Hapus", .clearTitle = "Hapus Pesanan"});
    // The inner text tests the preview again because it is a separate closure, which may be
    // evaluated when the preview has already been dropped.
    auto* amount = when(
        [c] { return c->preview().has_value(); },
        [c] {
            return row({.gap = 4}, {text([c] { return Formatter::currency(c->preview() ? c->preview()->total : "0"); },
                                         {.size = 16, .weight = 800, .color = colors::white, .fit = true}),
                                    icon(icons::chevronRight, 20, colors::white)});
        });
    auto* payContent = row(
        {.gap = 10, .padding = {16, 0}},
        {text([c] { return QString::number(c->cartQuantity()); }, {.size = 15, .weight = 700, .color = colors::white}),
         box({.color = withOpacity(colors::white, 0.5F), .width = 1, .height = 20}),
         text("Bayar", {.size = 15, .weight = 700, .color = colors::white}), spacer(), amount});
    // The colour and the enabled state use the same test, so the button is pale exactly when it
    // cannot be tapped. An earlier total may still stand on it meanwhile.
    auto* pay = pressable(
        {.id = "pos.pay",
         .onTap = [] { PosCashierRoute::toPayment(); },
         .enabled = [c] { return c->previewIsCurrent(); },
         .name = "Bayar"},
        [c] {
            return BoxStyle{.color = c->previewIsCurrent() ? colors::primary : withOpacity(colors::primary, 0.45F),
                            .radius = 12,
                            .height = 52};
        },
        payContent);
    // The payment fee is listed but the grand total is not, as the pay button already carries it.
    return box({.color = colors::white, .padding = {16, 8, 16, 16}},
               column({.gap = 10}, {handle, totalsBlock(c, true, false), divider(), actions, pay}));
}

QWidget* WCartPanel(const std::shared_ptr<CPosCashier>& c, bool showHeader)
{
    QWidget* header = nullptr;
    if (showHeader)
        header = column({.gap = 2, .padding = {16, 14, 16, 10}},
                        {text([c] { return "Keranjang (" + QString::number(c->cartQuantity()) + ")"; },
                              {.size = 17, .weight = 800}),
                         when([c] { return c->parentBillId().has_value(); },
                              [] { return caption("Melanjutkan pesanan tersimpan"); })});
    else
        header = when([c] { return c->parentBillId().has_value(); }, [] { return resumedStrip(); });
    auto* lines =
        when([c] { return !c->cart().empty(); },
             [c] {
                 // Two levels keep updates small: the outer one adds and drops rows as ids come
                 // and go, the inner one rebuilds a line's content when its quantity or unit
                 // changes. Raising one line from 2 to 3 replaces that content and leaves the
                 // other rows alone.
                 auto* rows = keyedColumn(
                     {}, [c] { return keysOf(c->cart()); },
                     [c](const QString& key) {
                         return revealedLine(
                             c, key,
                             column({}, {keyed([c, key] { return lookOf(c, key); },
                                               [c, key](const std::optional<LineLook>&) { return WCartLine(c, key); }),
                                         padded({56, 0, 0, 0}, divider())}));
                     });
                 return scrollView({}, column({}, {rows, WCheckoutOptions(c)}));
             },
             [] {
                 return centered(WPlaceholder({.message = "Pilih produk di daftar untuk menambahkannya.",
                                               .icon = icons::shoppingCart.outlined(),
                                               .title = "Keranjang masih kosong."}));
             });
    return box({.color = colors::white},
               column({}, {header, customerRow(c), box({.color = colors::background, .height = 8}), expanded(lines),
                           WPreviewSummary(c)}));
}

// The desktop cart.

} // namespace dg
