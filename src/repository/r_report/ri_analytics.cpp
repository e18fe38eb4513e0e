/*
 * Asks the service for the analytics reports. Each method builds its address with AppWebReportsUrl
 * on the shared Api, adds its query and returns the task that will yield the model. The store is
 * asked of `storeId_` anew for each request that sends one, so a change of store counts from the
 * next call. Stock alerts and the shift detail send no store.
 */
#include "repository/r_report/ri_analytics.h"

#include "base/iso_time.h"
#include "core/api/app_url.h"

namespace dg {
namespace {

// Unwraps the `detail` object. Where it is missing or of another kind, such as null or a list, the
// result is a default-built record and not an error.
ShiftReportDetailModel readShiftDetail(const Json& body)
{
    const Json& detail = member(asObject(body), "detail");
    return detail.is_object() ? ShiftReportDetailModel::fromJson(detail) : ShiftReportDetailModel();
}

} // namespace

Task<StockAlertResponseModel> RIAnalytics::getStockAlerts(ReportQuery query)
{
    return api_->get<StockAlertResponseModel>(
        AppWebReportsUrl::on(*api_, "/app/reports/products/stocks/alerts"),
        {{"name", unlessEmpty(query.text.trimmed())}, {"limit", query.limit}, {"page", query.page}});
}

// The text goes out as `method`, not as `name` like the other searches, and the type is fixed to
// "sell".
Task<PaymentReportResponseModel> RIAnalytics::getSalePayments(DateRange range, ReportQuery query)
{
    return api_->get<PaymentReportResponseModel>(
        AppWebReportsUrl::on(*api_, "/app/reports/payments/transactions/sales"),
        {{"type", "sell"},
         {"start_date", isoDay(range.start)},
         {"end_date", isoDay(range.end)},
         {"store", storeId_()},
         {"method", unlessEmpty(query.text.trimmed())},
         {"limit", query.limit},
         {"page", query.page}});
}

// The page is fixed at 1, so a caller that wants more than the first 100 rows must pass a larger
// limit; there is no way to turn to the next page.
Task<CategoryReportResponseModel> RIAnalytics::getCategories(DateRange range, std::optional<int> limit)
{
    return api_->get<CategoryReportResponseModel>(AppWebReportsUrl::on(*api_, "/app/reports/products/categories"),
                                                  {{"start_date", isoDay(range.start)},
                                                   {"end_date", isoDay(range.end)},
                                                   {"store", storeId_()},
                                                   {"limit", limit.value_or(100)},
                                                   {"page", 1}});
}

// Just the year and month are sent, so any day of a month asks for the same report: the 1st and
// the 15th of March give equal queries.
Task<ProductTrendResponseModel> RIAnalytics::getTrends(QDate month, ReportQuery query)
{
    return api_->get<ProductTrendResponseModel>(AppWebReportsUrl::on(*api_, "/app/reports/products/trends"),
                                                {{"date", month.toString("yyyy-MM")},
                                                 {"store", storeId_()},
                                                 {"name", unlessEmpty(query.text.trimmed())},
                                                 {"limit", query.limit},
                                                 {"page", query.page}});
}

// Takes no dates and sends none, which is why this report isn't bound to a period.
Task<TopProductResponseModel> RIAnalytics::getTops(ReportQuery query)
{
    return api_->get<TopProductResponseModel>(AppWebReportsUrl::on(*api_, "/app/reports/products/tops"),
                                              {{"store", storeId_()},
                                               {"name", unlessEmpty(query.text.trimmed())},
                                               {"limit", query.limit},
                                               {"page", query.page}});
}

// The limit and page go out as the caller gave them; unlike ReportQuery, this method has no
// defaults for them.
Task<ShiftReportResponseModel> RIAnalytics::getShifts(DateRange range, int limit, int page)
{
    return api_->get<ShiftReportResponseModel>(AppWebReportsUrl::on(*api_, "/app/reports/stores/shifts"),
                                               {{"start_date", isoDay(range.start)},
                                                {"end_date", isoDay(range.end)},
                                                {"store", storeId_()},
                                                {"limit", limit},
                                                {"page", page}});
}

// Goes through `req` with its own reader, since the record lies under `detail` and not at the top
// of the answer as with the lists. The id becomes part of the path, so there is no query.
Task<ShiftReportDetailModel> RIAnalytics::getShiftDetail(QString id)
{
    return api_->req(readShiftDetail, NetworkMethod::get,
                     AppWebReportsUrl::on(*api_, AppWebReportsUrl::shiftDetail(id)));
}

} // namespace dg
