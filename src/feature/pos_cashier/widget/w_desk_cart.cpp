/*
 * Builds the desktop cart, where lines are edited in place. A keyed list keeps one view per line
 * id, and that view holds the typed quantity and whether its controls are open, while the line
 * itself stays in the cashier. Edits to quantity or unit pass through one sequence that opens the
 * line, applies a step and saves it; the views then pick the outcome up from the cart. Below the
 * list, totals, actions and the button to payment follow the cashier's preview. Holding an order
 * is also started from here for the other layout's tiles.
 */
#include "feature/pos_cashier/widget/w_desk_cart.h"

#include "base/decimal.h"
#include "core/widget/kit.h"
#include "feature/pos_cashier/dialog/d_checkout_options.h"
#include "feature/pos_cashier/dialog/d_edit_cart.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/pos_cashier/widget/w_cart_panel.h"
#include "feature/pos_cashier/widget/w_cart_parts.h"

namespace dg {

using namespace ui;
using namespace carts;

namespace {

/// A line of the desktop cart, with its unit picker and quantity entry.
class DeskLine final : public View {
public:
    DeskLine(std::shared_ptr<CPosCashier> cashier, QString key) : c_(std::move(cashier)), key_(std::move(key))
    {
        // The line may already be gone when its view is made; the quantity then starts at 1, and
        // build shows nothing.
        const auto line = lineOf(c_, key_);
        lastQty_ = line ? line->qty : 1;
        qty_ = QString::number(lastQty_);
    }

    QWidget* build() override
    {
        const auto c = c_;
        const QString key = key_;
        // Follows the line's quantity, wherever it was changed.
        watch(this, [this] {
            // The field is written only when the quantity differs from the last one seen. Without
            // that test, another change of the cart could overwrite a number that is still being
            // typed.
            const auto look = lookOf(c_, key_);
            if (look && look->qty != lastQty_) {
                lastQty_ = look->qty;
                qty_ = QString::number(lastQty_);
            }
        });
        // Built anew only when this line changes, not for every change of the cart.
        return keyed([c, key] { return lookOf(c, key); },
                     [this, c, key](const std::optional<LineLook>&) -> QWidget* {
                         const auto line = lineOf(c, key);
                         return line ? card(*line) : nullptr;
                     });
    }

private:
    QWidget* card(const EnPosCart& line)
    {
        const auto c = c_;
        const QString key = key_;
        const QString variation = variationNameOf(line);
        const QString unit = unitNameOf(line);
        // The open state belongs to the view and not to the card, so it survives when a new
        // quantity or unit causes the card to be rebuilt.
        auto* toggle = iconButton({.icon = [this] { return expanded_() ? icons::expandMore : icons::chevronRight; },
                                   .toolTip = "Rincian",
                                   .onTap = [this] { expanded_ = !expanded_(); },
                                   .fill = colors::background,
                                   .size = 30});
        auto* qtyChip = box(
            {.color = colors::primaryTint, .radius = 8, .padding = {8, 4}, .minWidth = 30, .align = Qt::AlignCenter},
            text(QString::number(line.qty), {.size = 14, .weight = 800, .color = colors::primary}));
        // Looked up live, since a new price does not change the look that the card is keyed on. An
        // ellipsis stands in until the preview has this line.
        auto* price = text(
            [c, key] {
                const auto& result = c->preview();
                const PricingPreviewLine* priced = result ? result->line(key) : nullptr;
                return "Harga: " + (priced ? Formatter::currency(priced->unitPrice) : QStringLiteral("\u2026"));
            },
            {.size = 12, .color = colors::muted, .maxLines = 1});
        auto* texts = column(
            {.gap = 2},
            {text(orDash(line.product.name), {.size = 14, .weight = 700, .maxLines = 2}),
             variation.isEmpty() ? nullptr : caption(variation, 1),
             unit.isEmpty() ? nullptr : text("Satuan: " + unit.toUpper(), {.size = 12, .color = colors::warning}),
             price});
        // Closures that capture this reference by value copy the whole line, so the menu does not
        // depend on the argument's lifetime.
        const EnPosCart& shown = line;
        auto* more = menuButton(
            {.toolTip = "Lainnya", .size = 32},
            std::vector<MenuItem>{{.label = "Ubah item", .icon = icons::edit.outlined()},
                                  {.label = "Hapus item", .icon = icons::deleteOutline, .color = colors::danger}},
            [c, shown](int index) {
                // The index is the position in the menu above, so a new or moved item needs this
                // test changed as well.
                if (index == 0)
                    spawn(DEditCart::show(c, shown));
                else
                    c->deleteCartItem(shown.id);
            });
        auto* first = row({.gap = 8, .align = Align::start}, {toggle, qtyChip, expanded(texts), more});
        auto* second = when(expanded_, [this, shown] { return controls(shown); });
        auto* edge = box({.color = colors::primary, .width = 3});
        return box({.color = colors::white, .border = colors::line, .radius = 10},
                   row({.align = Align::stretch},
                       {edge, expanded(column({.gap = 8, .padding = {10, 10, 10, 10}}, {first, second}))}));
    }

    QWidget* controls(const EnPosCart& line)
    {
        const auto c = c_;
        const QString key = key_;
        auto* units = unitPicker(line);
        // Fetches the line at the moment of the tap, so that a step starts from the cart's present
        // quantity and not from the copy the card was built with.
        const auto current = [c, key] {
            const auto now = lineOf(c, key);
            return now ? *now : EnPosCart();
        };
        // Disabled at 1, so stepping down cannot bring a line to 0; taking it out is left to the
        // delete button.
        auto* minus =
            iconButton({.icon = icons::remove,
                        .toolTip = "Kurangi",
                        .onTap = [c, current] { WDeskCart::edit(c, current(), [c] { c->decreaseCartQty(); }); },
                        .enabled =
                            [c, key] {
                                const auto now = lookOf(c, key);
                                return now && now->qty > 1;
                            },
                        .size = 34});
        auto* plus =
            iconButton({.icon = icons::add,
                        .toolTip = "Tambah",
                        .onTap = [c, current] { WDeskCart::edit(c, current(), [c] { c->increaseCartQty(); }); },
                        .size = 34});
        // Enter and leaving the field can both follow one entry. If 2 becomes 5 and Enter saves
        // it, setQty puts 5 in lastQty_, so leaving with "5" in the field does not save again.
        // Leaving with an unsaved number still applies it.
        auto* entry = textField(qty_, {.id = "deskLine.qty." + key,
                                       .digitsOnly = true,
                                       .style = {.size = 15, .weight = 700, .align = Qt::AlignHCenter},
                                       .bare = true,
                                       .onSubmit = [this](const QString& typed) { setQty(typed); },
                                       .onLeave =
                                           [this](const QString& typed) {
                                               if (typed != QString::number(lastQty_))
                                                   setQty(typed);
                                           }});
        auto* stepper =
            box({.border = colors::lineStrong, .radius = 8, .height = 40}, row({}, {minus, expanded(entry), plus}));
        auto* remove = iconButton({.icon = icons::deleteOutline,
                                   .toolTip = "Hapus item",
                                   .onTap = [c, key] { c->deleteCartItem(key); },
                                   .color = colors::danger,
                                   .size = 40});
        return row({.gap = 8}, {expanded(units, 5), expanded(stepper, 5), remove});
    }

    QWidget* unitPicker(const EnPosCart& line)
    {
        const auto& units = line.units();
        std::optional<VariationSubunitModel> chosen = line.selectedUnit;
        // The unit shown is the line's selected one, else the listed unit whose id matches the
        // variation's, else the first in the list. Units without an id are skipped in the match,
        // as two missing ids would otherwise compare equal.
        if (!chosen)
            for (const VariationSubunitModel& unit : units)
                if (unit.id && unit.id == line.variation.unit.orEmpty().id)
                    chosen = unit;
        if (!chosen && !units.empty())
            chosen = units.front();
        // With no second unit to choose, a fixed box of the dropdown's height takes its place. If
        // the chosen unit has no name, the variation's unit names it, or a dash.
        if (units.size() < 2) {
            const QString name = chosen && chosen->name ? *chosen->name : orDash(line.variation.unit.orEmpty().name);
            return box({.border = colors::lineStrong,
                        .radius = 8,
                        .padding = {12, 0},
                        .height = 40,
                        .align = Qt::AlignVCenter},
                       text(name.toUpper(), {.size = 13, .weight = 600, .maxLines = 1}));
        }
        QStringList names;
        int index = -1;
        // Matched by id, since names may repeat or be missing. With units pcs and box and box
        // chosen, index becomes 1 and the dropdown shows "BOX"; a chosen unit that is not listed
        // leaves -1 and an empty value.
        for (std::size_t at = 0; at < units.size(); ++at) {
            names << orDash(units[at].name).toUpper();
            if (chosen && units[at].id == chosen->id)
                index = int(at);
        }
        const auto c = c_;
        const EnPosCart& shown = line;
        // The handler receives a position, so names must keep the order of units(). It reads from
        // the copied line, whose list is the one the names were made from.
        return dropdown({.id = "deskLine.unit." + key_, .value = index >= 0 ? names[index] : QString(), .height = 40},
                        names, [c, shown](int at) {
                            const auto unit = shown.units().at(std::size_t(at));
                            WDeskCart::edit(c, shown, [c, unit] { c->selectUnit(unit); });
                        });
    }

    // Applies a typed quantity, then makes the field show what the cart really holds.
    void setQty(const QString& typed)
    {
        bool ok = false;
        // Blank text, or a number too large for 64 bits, leaves ok false. The field then returns
        // to the last known quantity and the cart is not touched.
        const qint64 n = typed.trimmed().toLongLong(&ok);
        const auto line = lineOf(c_, key_);
        if (!ok || !line) {
            qty_ = QString::number(lastQty_);
            return;
        }
        // Clamped before the cast, because a value such as 3000000000 does not fit an int; it
        // becomes 100000. A 0 is passed on as it is, and the controller decides what it means.
        WDeskCart::edit(c_, *line, [c = c_, n] { c->changeCartQty(int(std::clamp<qint64>(n, 0, 100000))); });
        // Read back because the save may be refused or the line may be gone. If 250000 is typed
        // and the clamped value is accepted, the field changes to 100000; if it is refused, the
        // old quantity returns.
        const auto now = lineOf(c_, key_);
        lastQty_ = now ? now->qty : lastQty_;
        qty_ = QString::number(lastQty_);
    }

    std::shared_ptr<CPosCashier> c_;
    QString key_;
    TextController qty_;
    Observable<bool> expanded_{true};
    // The quantity last taken from the cart: the value to restore after bad input, and the one
    // that tells a real change from text still being typed.
    int lastQty_ = 1;
};

QWidget* deskCustomer(const std::shared_ptr<CPosCashier>& c)
{
    // A customer whose name is empty counts as not chosen. The label relies on this test before it
    // dereferences the name.
    const auto named = [c] { return c->customer() && !c->customer()->name.orEmpty().isEmpty(); };
    auto* glyph = icon([named] { return named() ? icons::checkCircle : icons::person.outlined(); }, 22,
                       [named] { return named() ? colors::success : colors::hint; });
    auto* label = text([c, named] { return named() ? *c->customer()->name : QString("Pilih Pelanggan"); },
                       {.size = 14, .weight = 700, .maxLines = 1});
    return pressable({.id = "posDesk.customer",
                      .onTap = [c] { spawn(DCheckoutOptions::customer(c)); },
                      .toolTip = "Ganti pelanggan (F3)"},
                     BoxStyle{.color = colors::background, .radius = 10, .padding = {14, 12}},
                     row({.gap = 10}, {glyph, expanded(label), icon(icons::expandMore, 22, colors::muted)}));
}

} // namespace

// Runs one edit from start to end. The step takes no line, so the line must be opened first for
// the step to act on it, and nothing is kept until the save. The step runs before this returns,
// which lets setQty read the result straight afterwards.
void WDeskCart::edit(const std::shared_ptr<CPosCashier>& cashier, const EnPosCart& line,
                     const std::function<void()>& step)
{
    cashier->onClickCartItem(line);
    step();
    // A refused save drops the pending edit, so that it is not left open behind the cart.
    if (!cashier->onSaveEditedItem())
        cashier->editedItem = std::nullopt;
}

// Takes the pointer by value, so the cashier stays alive while the sheet waits for an answer.
// Nothing is saved unless the user confirms.
Task<> WDeskCart::hold(std::shared_ptr<CPosCashier> cashier)
{
    if (co_await showConfirmSheet(
            {.title = "Simpan Pesanan",
             .message = "Pesanan ini akan disimpan dan tampil di halaman daftar pesanan. Lanjutkan?"}))
        co_await cashier->saveHold();
}

QWidget* WDeskCart::build(const std::shared_ptr<CPosCashier>& c)
{
    const auto hasLines = [c] { return !c->cart().empty(); };
    auto* strip = when([c] { return c->parentBillId().has_value(); }, [] { return resumedStrip(); });
    auto* lines = when(
        hasLines,
        [c] {
            // Views are kept by line id, so adding or removing one line does not reset what is
            // typed or folded in the others.
            auto* rows = keyedColumn(
                {.gap = 10}, [c] { return keysOf(c->cart()); },
                [c](const QString& key) { return revealedLine(c, key, view<DeskLine>(c, key)); });
            // The option buttons line up with the line cards, which the list already insets.
            return scrollView({.padding = {12, 12, 12, 4}}, column({.gap = 4}, {rows, WCheckoutOptions(c, false)}));
        },
        [] {
            return centered(column({.gap = 12, .padding = 24, .align = Align::center},
                                   {icon(icons::shoppingCart.outlined(), 56, colors::lineStrong),
                                    text("Belum ada barang. Scan barcode atau ketik nama produk (F2).",
                                         {.size = 14, .color = colors::muted, .align = Qt::AlignHCenter})}));
        });
    auto* tiles = actionTiles(c, {.prefix = "posDesk",
                                  .costs = "Biaya",
                                  .clear = "Kosongkan",
                                  .clearColor = colors::danger,
                                  .clearTitle = "Kosongkan Pesanan",
                                  .clearConfirm = "Kosongkan"});
    // Payment opens only while the preview is current; the paler colour follows the same test. An
    // empty cart has no check of its own here.
    auto* process = pressable(
        {.id = "posDesk.process",
         .onTap = [] { PosCashierRoute::toPayment(); },
         .enabled = [c] { return c->previewIsCurrent(); },
         .name = "Proses"},
        [c] {
            return BoxStyle{.color = c->previewIsCurrent() ? colors::primary : rgb(0x9CCBEA),
                            .radius = 10,
                            .height = 46,
                            .align = Qt::AlignCenter};
        },
        text("Proses", {.size = 16, .weight = 800, .color = colors::white}));
    // The list takes the spare height, which keeps the totals and buttons at the bottom however
    // few lines there are.
    return box({.color = colors::white},
               column({}, {padded(12, deskCustomer(c)), divider(), strip, expanded(lines),
                           // Without lines there are no figures, and one band parts the lines from the actions.
                           when(
                               hasLines,
                               [c] {
                                   return column({}, {box({.color = colors::background, .height = 14}),
                                                      padded({16, 8}, totalsBlock(c, false, true)),
                                                      box({.color = colors::background, .height = 6})});
                               },
                               [] { return box({.color = colors::background, .height = 14}); }),
                           column({.gap = 8, .padding = {12, 8, 12, 12}}, {tiles, process})}));
}

} // namespace dg
