/*
 * Asks the service for the sales, the stock and the monthly analysis, and carries out the void of
 * a sale. Lists are read with `get`, the two steps of a void are posted, and each method returns
 * the Api's task without keeping state.
 */
#include "repository/r_report/ri_report.h"

#include "base/iso_time.h"
#include "core/api/app_url.h"

namespace dg {

// The reference is sent untrimmed, unlike the searches of RIAnalytics, so spaces around it reach
// the service.
Task<SaleListResponseModel> RIReport::getSales(SalesQuery query)
{
    return api_->get<SaleListResponseModel>("/app/reports/sales", {{"start_date", isoDay(query.range.start)},
                                                                   {"end_date", isoDay(query.range.end)},
                                                                   {"ref", unlessEmpty(query.ref)},
                                                                   {"limit", query.limit},
                                                                   {"page", query.page}});
}

// The page size is fixed at 10, so a caller can choose the page but not its length.
Task<ListStockResponseModel> RIReport::getStock(QString name, int page)
{
    return api_->get<ListStockResponseModel>("/app/reports/products/stocks",
                                             {{"name", unlessEmpty(name)}, {"limit", 10}, {"page", page}});
}

// Uses `req`, because `fromAnswer` builds the model from the answer in its own way. Just the year
// and month of the date are sent.
Task<AnalisisModel> RIReport::getAnalisis(QDate month)
{
    return api_->req(AnalisisModel::fromAnswer, NetworkMethod::get, "/app/analisis",
                     {.query = {{"date", month.toString("yyyy-MM")}}});
}

Task<SaleDetailResponseModel> RIReport::getSaleDetail(QString id)
{
    return api_->get<SaleDetailResponseModel>(AppReportsUrl::salesDetail(id));
}

// The first step of a void: it posts the reason, and the code for the second step does not come
// back to the caller through this class.
Task<MainStatusModel> RIReport::requestVoid(QString id, QString reason)
{
    return api_->post<MainStatusModel>(AppReportsUrl::salesVoidRequest(id), {{"reason", reason}});
}

// The second step, with the same sale id and the code from the owner.
Task<MainStatusModel> RIReport::voidSale(QString id, QString code)
{
    return api_->post<MainStatusModel>(AppReportsUrl::salesVoid(id), {{"code", code}});
}

} // namespace dg
