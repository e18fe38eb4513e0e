/*
 * Supplies the cart layouts with line lookups, the totals block and the action tiles. The lookups
 * search the cart afresh by line id, so a closure can keep a key instead of a line and find out
 * that the line is gone. The totals block turns the state of the cart and its preview into one of
 * several views, while the tiles start dialogs or coroutines on the cashier and grey themselves
 * out when their condition fails.
 */
#include "feature/pos_cashier/widget/w_cart_parts.h"

#include "base/decimal.h"
#include "core/widget/kit.h"
#include "feature/pos_cashier/dialog/d_checkout_options.h"
#include "feature/pos_cashier/widget/w_cart_panel.h"
#include "feature/pos_cashier/widget/w_desk_cart.h"

namespace dg::carts {

using namespace ui;

// The result is the value that rows compare to decide whether to rebuild. A line going from 2 to 3
// pieces gives a different look; a change outside quantity and unit id does not, so whatever else
// a row shows must be read live or be added to LineLook.
std::optional<LineLook> lookOf(const std::shared_ptr<CPosCashier>& c, const QString& key)
{
    for (const EnPosCart& line : c->cart())
        if (line.id == key)
            return LineLook{line.qty, line.selectedUnit ? line.selectedUnit->id.orEmpty() : QString()};
    return std::nullopt;
}

// Returns a copy, so the caller may keep the line after the cart's vector has changed.
std::optional<EnPosCart> lineOf(const std::shared_ptr<CPosCashier>& c, const QString& key)
{
    for (const EnPosCart& line : c->cart())
        if (line.id == key)
            return line;
    return std::nullopt;
}

QStringList keysOf(const std::vector<EnPosCart>& lines)
{
    QStringList keys;
    for (const EnPosCart& line : lines)
        keys << line.id;
    return keys;
}

// The row watches a number: the touch count if it is the touched line, else 0. If the pair goes
// from (A, 3) to (A, 4), row A sees a new value although the key is the same, and row B stays at
// 0.
QWidget* revealedLine(const std::shared_ptr<CPosCashier>& c, const QString& key, QWidget* row)
{
    return ui::revealing(
        [c, key] {
            const auto& [touched, count] = c->touchedLine();
            return touched == key ? count : 0;
        },
        row);
}

QWidget* resumedStrip()
{
    return box({.color = colors::primaryTint, .padding = {16, 8}},
               text("Melanjutkan pesanan tersimpan", {.size = 13, .weight = 600, .color = colors::primary}));
}

QWidget* totalsBlock(const std::shared_ptr<CPosCashier>& c, bool withPaymentFee, bool withGrandTotal)
{
    return dynamic([c, withPaymentFee, withGrandTotal]() -> QWidget* {
        if (c->cart().empty())
            return space(4);
        // Tested after the empty cart, so that a leftover preview shows no figures for a cart
        // without lines. Without a result, the block shows a bar while loading, then the status
        // message or a default text.
        const auto& result = c->preview();
        const Status status = c->previewStatus();
        if (!result) {
            if (status.isLoading())
                return padded({0, 8}, progressBar());
            const QString message = status.message();
            return padded({0, 8}, caption(message.isEmpty() ? QString("Total dihitung oleh server.") : message));
        }
        Children rows;
        // Earlier figures stay in place under a thin bar while new ones load, so the block does
        // not collapse at each change.
        if (status.isLoading())
            rows.push_back(progressBar({.height = 2}));
        for (const PreviewRow& entry : previewRows(*result, withPaymentFee)) {
            // The "-" for an unreadable amount can only reach the subtotal, as previewRows drops
            // other rows that do not parse. A discount of 5000 is written as a minus followed by
            // the formatted 5000.
            const auto number = Decimal::parse(entry.amount.trimmed());
            const QString value = number ? (entry.minus ? "-" : "") + Formatter::currency(*number) : QString("-");
            rows.push_back(
                row({.gap = 8},
                    {expanded(text(entry.label, {.size = 13, .color = colors::muted})),
                     text(value, {.size = 13, .weight = 600, .color = entry.minus ? colors::success : colors::ink})}));
        }
        for (const PricingApplied& promo : result->applied)
            for (const QString& gift : promo.gifts)
                rows.push_back(
                    row({.gap = 6},
                        {icon(icons::cardGiftcard, 14, colors::success),
                         expanded(text("Bonus: " + gift, {.size = 12, .color = colors::success, .maxLines = 1}))}));
        // The total is read from the result and not summed from the rows, so leaving out the
        // payment fee row does not alter it.
        if (withGrandTotal) {
            rows.push_back(divider());
            rows.push_back(
                row({.gap = 8}, {expanded(text("Jumlah Total", {.size = 16, .weight = 800})),
                                 text(Formatter::currency(result->total), {.size = 16, .weight = 800, .fit = true})}));
        }
        return column({.gap = 6}, rows);
    });
}

QWidget* actionTile(Icon symbol, const QString& label, const QString& id, std::function<bool()> enabled,
                    std::function<bool()> marked, Action onTap, QColor color)
{
    // Icon and label share this closure, so they grey out together. The mark follows its own
    // condition and can show on a disabled tile.
    const auto tint = [enabled, color] { return enabled() ? color : colors::hint; };
    auto* mark =
        floating(Qt::AlignTop | Qt::AlignRight, 0,
                 when(marked, [] { return box({.color = colors::primary, .radius = pill, .width = 8, .height = 8}); }));
    auto* glyph = box({.width = 30, .height = 26, .align = Qt::AlignCenter}, stack({icon(symbol, 22, tint), mark}));
    return pressable({.id = id, .onTap = std::move(onTap), .enabled = enabled, .name = label},
                     // No room at the sides: the label has the whole quarter of a narrow cart.
                     BoxStyle{.radius = 10, .padding = {0, 6}},
                     column({.gap = 2, .align = Align::center},
                            {glyph, text(label, {.size = 12, .color = tint, .align = Qt::AlignHCenter, .fit = true})}));
}

// The parameters are taken by value because the coroutine outlives the call that starts it:
// references could dangle while the sheet is open, and the shared pointer keeps the cashier alive.
Task<> clearAfterAsking(std::shared_ptr<CPosCashier> cashier, QString title, QString confirm)
{
    if (co_await showConfirmSheet({.title = title,
                                   .message = "Seluruh produk yang dipilih akan dihapus dari pesanan ini. Lanjutkan?",
                                   .confirm = confirm,
                                   .danger = true}))
        co_await cashier->clearCart();
}

QWidget* actionTiles(const std::shared_ptr<CPosCashier>& c, const ActionWords& words)
{
    // Three tiles need only a line in the cart. Saving also needs a current preview and no save
    // under way, which stops a second tap from starting another. The clear closure copies the
    // words, since callers pass a temporary.
    const auto hasLines = [c] { return !c->cart().empty(); };
    // Two lines of two where larger text leaves a label no room to stand whole in a quarter.
    return grid(
        {.columns = 4, .gap = 4, .whole = true},
        {actionTile(
             icons::discount, "Diskon", words.prefix + ".discount", hasLines, [c] { return c->discount().has_value(); },
             [c] { spawn(DCheckoutOptions::discount(c)); }),
         actionTile(
             icons::addCard, words.costs, words.prefix + ".costs", hasLines,
             [c] { return c->additional().has_value() || c->shipping() != "0"; }, [c] { spawn(WOtherCosts::show(c)); }),
         actionTile(
             icons::save.outlined(), "Simpan", words.prefix + ".hold",
             [c] { return c->previewIsCurrent() && !c->holdStatus->isLoading(); }, [] { return false; },
             [c] { spawn(WDeskCart::hold(c)); }),
         actionTile(
             icons::deleteOutline, words.clear, words.prefix + ".clear", hasLines, [] { return false; },
             [c, words] { spawn(clearAfterAsking(c, words.clearTitle, words.clearConfirm)); }, words.clearColor)});
}

} // namespace dg::carts
