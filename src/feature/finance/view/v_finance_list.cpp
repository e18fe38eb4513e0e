/*
 * Draws the finance list: filters under the title, paged tiles, and a button that opens the sheet
 * for a new entry. The filters, the tiles and the button share one CFinanceList; the filters only
 * report a change to it, and it decides what to fetch. A tile is drawn from its entry alone. A
 * saved entry is not inserted by hand: the list is fetched again, so that filter and order still
 * hold.
 */
#include "feature/finance/view/v_finance_list.h"

#include "core/widget/kit.h"
#include "feature/finance/controller/c_finance_list.h"
#include "feature/finance/dialog/d_add_finance.h"

namespace dg {

using namespace ui;

namespace {

QWidget* entryTile(const FinanceModel& entry)
{
    // Whatever is not cashInt is drawn as an expense, with the danger tone and a minus.
    const bool isIncome = entry.type == FinanceType::cashInt;
    const WTone tone = isIncome ? WTone::success : WTone::danger;
    // An entry may lack its category or payment method. orEmpty() then gives an empty model, and
    // orDash stands in for its name, so the line keeps its shape.
    auto* lines =
        column({.gap = 1},
               {text(orDash(entry.name), {.weight = 700, .maxLines = 1}),
                caption(orDash(entry.category.orEmpty().name) + " · " + orDash(entry.paymentMethod.orEmpty().name), 1),
                text(Formatter::dateText(entry.date, true), {.size = 12, .color = colors::muted, .maxLines = 1})});
    // The sign comes from the type and not from the amount: 50000 gets a plus as cashInt and a
    // minus as an expense.
    auto* amount = text(QString(isIncome ? "+" : "-") + Formatter::currency(entry.amount),
                        {.size = 15, .weight = 700, .color = tone.foreground, .align = Qt::AlignRight, .fit = true});
    return WPanel(
        {.padding = {14, 12}},
        row({.gap = 12}, {WIconBadge(isIncome ? icons::southWest : icons::northEast, tone), expanded(lines), amount}));
}

QWidget* filters(const std::shared_ptr<CFinanceList>& c)
{
    // Called once for each layout, with one column or two. Both bind to the same search controller
    // and range, so a change of width does not lose the filter.
    const auto fields = [c](int columns) {
        return WGrid(columns, 10,
                     {searchField(c->search, {.id = "finance.search",
                                              .hint = "Cari nama atau no. ref",
                                              .onSubmit = [c](const QString&) { c->onSearch(); }}),
                      WDateRangeButton(c->range, [c](DateRange range) { c->onChangeRange(range); })});
    };
    // An empty type stands for no filter. It equals the initial value of the controller's type, so
    // the first chip is the one selected at the start.
    const auto choice = [c](const QString& label, std::optional<FinanceType> type) {
        return chip(
            {.label = label, .selected = [=] { return c->type() == type; }, .onTap = [=] { c->onChangeType(type); }});
    };
    return column({.gap = 10, .padding = {16, 0, 16, 12}},
                  {responsive([=] { return fields(1); }, [=] { return fields(2); }),
                   wrap(8, {choice("Semua", std::nullopt), choice("Pemasukan", FinanceType::cashInt),
                            choice("Pengeluaran", FinanceType::expense)})});
}

// The pointer is taken by value because the task goes on after the tap that started it, and must
// keep the controller alive while the sheet is open.
Task<> addEntry(std::shared_ptr<CFinanceList> c)
{
    // A save can end in two ways. If the sheet was still open, show() answers true and the list is
    // refreshed here; if it was left during the save, the callback from reloadWhenSaved() runs
    // instead.
    if (co_await DAddFinance::show(c->reloadWhenSaved()))
        co_await c->refreshList();
}

} // namespace

QWidget* VFinanceList::build()
{
    const auto c = putOnce<CFinanceList>();
    return page({.title = "Keuangan",
                 .belowBar = filters(c),
                 .fab = fab({.toolTip = "Tambah catatan", .onTap = [c] { spawn(addEntry(c)); }})},
                WPagedTiles(c,
                            {.emptyText = "Belum ada pencatatan. Mulai buat pencatatan keuanganmu.",
                             .padding = clearOfFab,
                             .gridMaxExtent = 520,
                             .itemHeight = 84},
                            entryTile));
}

} // namespace dg
