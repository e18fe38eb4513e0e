/*
 * Shows the sales of a date range as tiles, with a range button, a search by transaction number
 * and a total above them. The controller holds the range, the search text and the rows: the
 * filters write to it and WPagedTiles draws from it. A tap on a tile goes back to the controller,
 * which opens the sale.
 */
#include "feature/report/view/v_report_sales_list.h"

#include "core/widget/kit.h"
#include "feature/report/controller/c_report_sales_list.h"
#include "feature/shared/w_sale_card.h"

namespace dg {

using namespace ui;

QWidget* VReportSalesList::build()
{
    const auto c = putOnce<CReportSalesList>();
    // A function, like search below, because the stacked and the side by side layout each build
    // their own copy of the filter.
    const auto rangeButton = [c] {
        return WDateRangeButton(c->range, [c](DateRange range) { c->onChangeRange(range); });
    };
    // The submitted text is ignored, as the field works on c->search and onSearch takes no
    // argument.
    const auto search = [c] {
        return searchField(
            c->search,
            {.id = "sales.search", .hint = "Cari no. transaksi", .onSubmit = [c](const QString&) { c->onSearch(); }});
    };
    auto* filters = responsive([=] { return column({.gap = 10}, {rangeButton(), search()}); },
                               [=] { return row({.gap = 12}, {expanded(rangeButton()), expanded(search())}); });
    auto* total = row({.gap = 8}, {expanded(text("Total Transaksi", {.size = 13.5, .color = colors::muted})),
                                   text([c] { return QString::number(c->totalRows()); }, {.size = 15, .weight = 700})});
    // As wide as the tiles below it, so that their edges line up.
    auto* header = column({.gap = 12, .padding = {16, 0, 16, 12}}, {filters, total});
    // A sale without an id, or with an empty one, is still listed but gets an empty action. The id
    // is captured by value, since the model is only a reference.
    const auto tile = [c](const SaleListItemModel& sale) {
        const std::optional<QString> id = sale.id.plain();
        return WSaleCard(sale, id && !id->isEmpty() ? Action([c, id] { spawn(c->openSale(*id)); }) : Action());
    };
    return page({.title = "Laporan Penjualan", .belowBar = header},
                WPagedTiles(c,
                            {.emptyText = "Belum ada penjualan pada periode ini. Ubah rentang tanggal untuk "
                                          "melihat hari lain.",
                             .gridMaxExtent = 460,
                             .itemHeight = 126},
                            tile));
}

} // namespace dg
