/*
 * Lists sales in pages of ten, filtered by a date range and a search text. A new range, or a sale
 * that was voided on its own page, loads the list again from page 1.
 */
#include "feature/report/controller/c_report_sales_list.h"

#include "base/clock.h"
#include "feature/report/report_route.h"

namespace dg {

CReportSalesList::CReportSalesList(Args args)
    : PagedList(10),
      range(monthRange(args.today.value_or(Clock::today()))),
      rReport_(args.rReport ? args.rReport : find<RReport>())
{}

void CReportSalesList::onChangeRange(DateRange picked)
{
    range = picked;
    spawn(refreshList());
}

Task<> CReportSalesList::openSale(QString id)
{
    // Page 1 again only for a change: a look alone would drop the pages below.
    if (co_await ReportRoute::toSalesDetail(id))
        co_await refreshList();
}

Task<PageResult<SaleListItemModel>> CReportSalesList::fetchPage(SalesListQuery query, int page)
{
    // The limit equals the page size that the constructor gives to PagedList, so the two must
    // change together.
    const auto answer =
        co_await rReport_->getSales({.range = query.range, .ref = query.ref, .limit = 10, .page = page});
    co_return {answer.transactions.orEmpty(), answer.totalRows};
}

} // namespace dg
