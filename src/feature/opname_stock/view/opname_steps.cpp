/*
 * Builds the three steps of the stock take: choosing products, counting them and reviewing the
 * differences. Each step shows the controller's lines as a scrolling column of cards and differs
 * in the card it builds per line. The cards send changes to the controller by variation id and
 * hold no counts of their own. Searching and scanning belong to the first step and end in the
 * controller's add.
 */
#include "feature/opname_stock/view/opname_steps.h"

#include "core/widget/kit.h"
#include "core/widget/w_product.h"
#include "feature/opname_stock/widget/w_opname_search.h"

namespace dg {

using namespace ui;

namespace {

using Wizard = std::shared_ptr<COpnameStockMain>;

// Cards are keyed by variation id. The line given to build is a copy, so callbacks should keep the
// id and ask the controller for the current line, not hold on to the copy.
QWidget* lineList(const Wizard& c, std::function<QWidget*(const EnOpnameItem&)> build)
{
    return scrollView({.padding = 16}, keyedColumn(
                                           {.gap = 10}, [c] { return c->ids(); },
                                           [c, build](const QString& id) { return build(c->line(id)); }));
}

QWidget* lineName(const EnOpnameItem& line)
{
    return text(line.name, {.weight = 700, .maxLines = 2});
}

QString systemStock(const EnOpnameItem& line)
{
    return "Stok sistem " + Formatter::qty(line.quantity);
}

QString unitName(const EnOpnameItem& line)
{
    return line.unit ? line.unit->name.orEmpty() : "";
}

Task<> searchAndAdd(Wizard c)
{
    // The search is given the ids already chosen. A search closed without a result adds nothing,
    // and add itself still turns down a duplicate.
    if (const auto found = co_await showOpnameSearch(c->ids(), [c](const QString& text) { return c->search(text); }))
        c->add(*found);
}

QWidget* chosenCard(const Wizard& c, const EnOpnameItem& line)
{
    return WPanel(
        {.padding = 12},
        row({.gap = 12},
            {WProductThumb({.name = line.name, .size = 44, .radius = 10}),
             expanded(
                 column({.gap = 2}, {lineName(line),
                                     text(systemStock(line), {.size = 13, .weight = 600, .color = colors::warning})})),
             iconButton({.icon = icons::deleteOutline, .toolTip = "Hapus", .onTap = [c, id = line.variationId] {
                             c->remove(id);
                         }})}));
}

// Removes whatever is not a digit, dot or comma, and moves the caret by the number of characters
// removed before it. For "1a2b" with the caret at 3, the text becomes "12" and the caret 2, as
// "1a2" keeps two characters. Without this the caret would jump when a letter is typed or pasted.
TextEdit countCharacters(const TextEdit& edit)
{
    static const QRegularExpression others("[^0-9.,]");
    return {QString(edit.text).remove(others), int(edit.text.left(edit.caret).remove(others).size())};
}

QWidget* unitChoice(const Wizard& c, const EnOpnameItem& line)
{
    // With one unit or none there is nothing to choose, so plain text takes the place of the
    // dropdown.
    if (line.units.size() < 2)
        return text(unitName(line), {.size = 15, .maxLines = 1});
    // Names are added in the order of the units, because the index the dropdown reports is used
    // directly to pick from the copied units. Skipping a nameless unit would shift that index, so
    // it gets a dash.
    QStringList names;
    for (const VariationSubunitModel& unit : line.units)
        names << orDash(unit.name);
    const QString id = line.variationId;
    // The shown value is looked up by id on each call, so it follows setUnit. The line passed in
    // would keep showing the old unit.
    return box({.width = 132},
               dropdown({.id = "opname.unit",
                         .value = [c, id] { return orDash(c->line(id).unit.value_or(VariationSubunitModel()).name); }},
                        names, [c, id, units = line.units](int index) { c->setUnit(id, units[std::size_t(index)]); }));
}

QWidget* countCard(const Wizard& c, const EnOpnameItem& line)
{
    const QString id = line.variationId;
    // The buttons change the stored count, not the text being typed. With 5 stored and 9 typed but
    // not applied, plus gives 6, and setQty writes that over the 9.
    const auto stepper = [](Icon symbol, const QString& name, Action onTap) {
        return pressable({.onTap = std::move(onTap), .toolTip = name},
                         {.border = colors::lineStrong, .radius = 10, .width = 44, .height = 48},
                         icon(symbol, 22, colors::primary));
    };
    // Shared by submitting and leaving the field, so a count is taken over either way. Doing both
    // in a row is harmless, since applyTyped returns when the text equals the stored count.
    const auto apply = [c, id](const QString&) { c->applyTyped(id); };
    // The field keeps the focus, or a click on plus or minus would first apply what it is meant to drop.
    auto* count = textField(c->countText(id), {.id = "opname.count",
                                               .label = "Stok aktual",
                                               .keepsFocus = true,
                                               .formatter = countCharacters,
                                               .style = {.size = 16, .weight = 700, .align = Qt::AlignHCenter},
                                               .onSubmit = apply,
                                               .onLeave = apply});
    auto* controls = row({.gap = 8, .align = Align::end},
                         {stepper(icons::remove, "Kurangi", [c, id] { c->decrease(id); }), box({.width = 96}, count),
                          stepper(icons::add, "Tambah", [c, id] { c->increase(id); }),
                          box({.height = 48, .align = Qt::AlignVCenter}, unitChoice(c, line))});
    return card(14, column({.gap = 2}, {lineName(line), caption(systemStock(line)), space(8), controls}));
}

QWidget* reviewCard(const EnOpnameItem& line)
{
    // Negative differences get no added sign, and others get a plus, zero included. The unit is
    // joined with a space that trimmed removes again when the line has no unit.
    const Decimal difference = line.difference();
    return card(
        14, column({}, {row({.gap = 12, .padding = {0, 0, 0, 8}},
                            {WProductThumb({.name = line.name, .size = 40, .radius = 10}), expanded(lineName(line))}),
                        WInfoRow("Stok sistem", Formatter::qty(line.quantity)),
                        WInfoRow("Stok aktual", (Formatter::qty(line.qty) + u' ' + unitName(line)).trimmed()),
                        WInfoRow("Selisih", (difference.sign() < 0 ? "" : "+") + Formatter::qty(difference), true)}));
}

} // namespace

QWidget* opnameChooseStep(const Wizard& c)
{
    // The search box and the button of the empty state share this action, so both lead to the same
    // search.
    const auto search = [c] { spawn(searchAndAdd(c)); };
    auto* searchBox = pickerField(
        {.id = "opname.search", .hint = "Cari produk", .icon = icons::search, .trailing = {}, .onTap = search});
    auto* scan = pressable({.onTap = [c] { spawn(c->scanAndAdd()); }, .toolTip = "Scan barcode"},
                           {.color = colors::primary, .radius = 10, .width = 48, .height = 48},
                           icon(icons::qrCodeScanner, 24, colors::white));
    const auto empty = [search] {
        return scrollView({}, WEmptyState({.icon = icons::inventory2.outlined(),
                                           .title = "Belum ada produk dipilih",
                                           .message = "Cari atau scan produk yang stoknya mau disesuaikan.",
                                           .actionLabel = "Mulai cari",
                                           .onAction = search}));
    };
    // The bound function keeps its own copy of the shared pointer, so the controller stays valid
    // for cards built later.
    const auto lines = [c] { return lineList(c, std::bind_front(chosenCard, c)); };
    // The search row stays outside the switch, so products can be added whether or not the list is
    // empty. The list or the empty state takes the remaining height.
    return column({}, {row({.gap = 10, .padding = {16, 16, 16, 0}}, {expanded(searchBox), scan}),
                       expanded(when([c] { return c->items->empty(); }, empty, lines))});
}

QWidget* opnameCountStep(const Wizard& c)
{
    return lineList(c, std::bind_front(countCard, c));
}

QWidget* opnameReviewStep(const Wizard& c)
{
    // The review only reads, so its card is passed without the controller that the other two steps
    // bind.
    return lineList(c, reviewCard);
}

} // namespace dg
