/*
 * Builds two bottom sheets on top of the cashier controller: one edits a cart line, the other
 * picks a product variation to add. DEditCart::show hands the line to the controller first, opens
 * the sheet, and clears the controller's edited line once the sheet is gone. In between, the
 * buttons, the quantity field and the unit chips all act on that edited line, and the sheet closes
 * only after a removal, an accepted save or the close button in its header. The variation sheet
 * has no such shared state: a tap goes straight to the controller, whose answer decides whether
 * the sheet closes.
 */
#include "feature/pos_cashier/dialog/d_edit_cart.h"

#include "core/widget/kit.h"
#include "feature/pos_cashier/widget/w_cart_panel.h"

namespace dg {

using namespace ui;

namespace {

/// Any run of digits is a whole number, however long, and the controller brings it within bounds; anything else is 1.
int typedQty(const QString& typed)
{
    // The empty check is needed because all_of is true for an empty string. Only the characters 0
    // to 9 pass, so "-3", "1.5" and digits of other scripts all become 1.
    const bool isDigits =
        !typed.isEmpty() && std::ranges::all_of(typed, [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!isDigits)
        return 1;
    // With nothing but digits left, a failed conversion can only mean a number too long for 64
    // bits. So "3000000000", which converts but exceeds an int, and a 30-digit string, which does
    // not convert, both give the largest int, while "12" gives 12.
    bool ok = false;
    const qint64 number = typed.toLongLong(&ok);
    return ok && number <= std::numeric_limits<int>::max() ? int(number) : std::numeric_limits<int>::max();
}

QWidget* sheetHeader(const QString& title, Prop<QString> subtitle, const RouteRef& route)
{
    return row({.gap = 8, .padding = {0, 16, 0, 8}},
               {expanded(column({.gap = 2}, {text(title, {.size = 17, .weight = 800, .maxLines = 2}),
                                             caption(std::move(subtitle), 1)})),
                iconButton({.icon = icons::close, .toolTip = "Tutup", .onTap = [route] { route->close(); }})});
}

// Keeps the text of the quantity field next to the quantity held by the controller. Typing flows
// from the field to the controller; the plus and minus buttons change the controller first and
// then copy its quantity back into the field.
class EditCartBody final : public View {
public:
    EditCartBody(std::shared_ptr<CPosCashier> cashier, RouteRef sheet)
        : cashier_(std::move(cashier)), sheet_(std::move(sheet))
    {
        // Read once, when the sheet is made, so the edited line has to be set before that. Without
        // one the field starts at 1.
        const auto& edited = cashier_->editedItem();
        qtyText = QString::number(edited ? edited->qty : 1);
    }

    QWidget* build() override
    {
        const auto c = cashier_;
        const RouteRef sheet = sheet_;
        // body() dereferences the edited line, so it may run only while there is one.
        // DEditCart::show clears that line at the end, and the blank space stands in from then on.
        return when([c] { return c->editedItem().has_value(); }, [this, c, sheet] { return body(c, sheet); },
                    [] { return space(120); });
    }

private:
    QWidget* body(const std::shared_ptr<CPosCashier>& c, const RouteRef& sheet)
    {
        // A copy taken when the body is built. Name, variation, units and id come from it, while
        // the quantity and the selected unit are asked of the controller each time, as they change
        // during editing.
        const EnPosCart line = *c->editedItem();
        const QString variation = variationNameOf(line);
        auto* header = sheetHeader(orDash(line.product.name), variation, sheet);
        // Called after a button step, so that the field shows what the controller settled on: with
        // "5" in the field and a controller now at 6, the text becomes "6". If both already agree,
        // the text is left alone.
        const auto sync = [this, c] {
            const QString shown = QString::number(c->editedItem() ? c->editedItem()->qty : 1);
            if (qtyText() != shown)
                qtyText = shown;
        };
        // Typing does not call sync, as rewriting the text would get in the way of the user.
        // Clearing "12" to enter "3" sends 1 and then 3 to the controller, while the field itself
        // is empty in between.
        auto* field =
            textField(qtyText, {.id = "editCart.qty",
                                .hint = "Jumlah",
                                .digitsOnly = true,
                                .style = {.size = 20, .weight = 700, .align = Qt::AlignHCenter},
                                .bare = true,
                                .onChanged = [c](const QString& typed) { c->changeCartQty(typedQty(typed)); }});
        auto* stepper = box(
            {.border = colors::lineStrong, .radius = pill, .padding = {6, 2}, .height = 52},
            row({.gap = 8}, {iconButton({.icon = icons::remove,
                                         .toolTip = "Kurangi",
                                         .onTap =
                                             [c, sync] {
                                                 c->decreaseCartQty();
                                                 sync();
                                             }}),
                             expanded(field), iconButton({.icon = icons::add, .toolTip = "Tambah", .onTap = [c, sync] {
                                                              c->increaseCartQty();
                                                              sync();
                                                          }})}));
        QWidget* units = nullptr;
        // With one unit or none there is nothing to choose, so `units` stays null and the column
        // below gets a null child in its place.
        if (line.units().size() > 1) {
            Children chips;
            for (const VariationSubunitModel& unit : line.units())
                chips.push_back(chip({.label = orDash(unit.name),
                                      .selected =
                                          [c, unit] {
                                              // Asks the controller's current line, not the copy
                                              // above, so the mark follows a later choice. Units
                                              // are matched by id; with no edited line or no
                                              // selected unit, no chip is marked.
                                              const auto& edited = c->editedItem();
                                              return edited && edited->selectedUnit
                                                     && edited->selectedUnit->id == unit.id;
                                          },
                                      .onTap = [c, unit] { c->selectUnit(unit); }}));
            units = column({.gap = 8},
                           {text("Satuan", {.size = 14, .weight = 700}), wrap(8, chips),
                            row({.gap = 6}, {icon(icons::info.outlined(), 16, colors::warning),
                                             expanded(caption("Satuan menentukan jumlah dan harga produk."))})});
        }
        // The id is taken from the copy, so the removal does not depend on the edited line still
        // being set when the button is tapped.
        const QString key = line.id;
        auto* remove = outlinedButton({.id = "editCart.remove",
                                       .label = "Hapus Produk",
                                       .icon = icons::deleteOutline,
                                       .onTap =
                                           [c, key, sheet] {
                                               c->deleteCartItem(key);
                                               sheet->close();
                                           },
                                       .color = colors::danger});
        auto* save = filledButton({.id = "editCart.save", .label = "Simpan", .onTap = [c, sheet] {
                                       // A refused save leaves the sheet open with the entries
                                       // intact, so the user can correct them.
                                       if (c->onSaveEditedItem())
                                           sheet->close();
                                   }});
        return column({.gap = 16}, {header, stepper, units, row({.gap = 12}, {expanded(remove), expanded(save)})});
    }

    std::shared_ptr<CPosCashier> cashier_;
    RouteRef sheet_;
    // What the user sees in the field, which may differ from the controller's quantity: an empty
    // text stands beside a quantity of 1.
    TextController qtyText;
};

QWidget* variationRow(const std::shared_ptr<CPosCashier>& c, const ProductModel& product,
                      const ProductVariationsModel& variation, const RouteRef& sheet)
{
    // A missing image and an empty address are treated alike: both show the plain icon instead of
    // a picture.
    const QString address = product.image.orEmpty();
    auto* fallback = icon(icons::inventory2.outlined(), 22, colors::hint);
    auto* thumb = box({.color = colors::background, .radius = 8, .width = 48, .height = 48, .align = Qt::AlignCenter},
                      address.isEmpty() ? fallback
                                        : picture(address, {.size = {48, 48}, .radius = 8},
                                                  icon(icons::inventory2.outlined(), 22, colors::muted)));
    QStringList details{Formatter::currency(variation.price ? variation.price->sell.plain() : std::nullopt)};
    // Stock is shown only if its `type` is present and true; a missing value counts as false, and
    // the row then shows the price alone.
    if (variation.stock && variation.stock->type.value_or(false))
        details << "Stok " + Formatter::qty(variation.stock->qty.plain());
    auto* add = box({.color = colors::primary, .radius = pill, .width = 36, .height = 36, .align = Qt::AlignCenter},
                    icon(icons::addShoppingCart, 18, colors::white));
    // The whole row takes the tap; the cart button at its end is only drawn and has no handler of
    // its own.
    return tile({.leading = thumb,
                 .title = orDash(variation.name),
                 .subtitle = details.join(" · "),
                 .trailing = add,
                 .onTap =
                     [c, product, variation, sheet] {
                         // The sheet stays open if the controller does not add the variation, so
                         // another one can be picked.
                         if (c->addVariation(product, variation))
                             sheet->close();
                     },
                 .padding = {0, 10}});
}

} // namespace

// Both arguments are taken by value because the coroutine is suspended while the sheet is open and
// must own what it uses afterwards. The line goes to the controller before the sheet opens, since
// EditCartBody reads it in its constructor.
Task<> DEditCart::show(std::shared_ptr<CPosCashier> cashier, EnPosCart line)
{
    cashier->onClickCartItem(line);
    co_await showSheet({.id = "editCart", .width = 520},
                       [cashier](const RouteRef& route) { return view<EditCartBody>(cashier, route); });
    // Runs however the sheet was closed, so an edit that was not saved is dropped and does not
    // linger for the next one.
    cashier->editedItem = std::nullopt;
}

Task<> DProductVariations::show(std::shared_ptr<CPosCashier> cashier, ProductModel product)
{
    co_await showSheet({.id = "variations", .width = 560, .maxHeightShare = 0.8},
                       [cashier, product](const RouteRef& route) {
                           // A divider goes before each row but the first, so three variations get
                           // two dividers. A product without a variation list gives an empty sheet
                           // body under the header.
                           Children rows;
                           for (const ProductVariationsModel& variation : product.variations.orEmpty()) {
                               if (!rows.empty())
                                   rows.push_back(padded({60, 0, 0, 0}, divider()));
                               rows.push_back(variationRow(cashier, product, variation, route));
                           }
                           return column({}, {sheetHeader("Pilih Varian Produk", orDash(product.name), route),
                                              divider(), column({}, rows)});
                       });
}

} // namespace dg
