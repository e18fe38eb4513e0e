/*
 * Declares the RAnalytics that asks the service. It holds a shared Api and a function that gives
 * the store, and keeps no report between calls.
 */
#pragma once

#include "repository/r_report/r_analytics.h"

namespace dg {

// A forward declaration is enough for the shared pointer; the code that calls Api needs its full
// type.
class Api;

class RIAnalytics final : public RAnalytics {
public:
    /// Gives the store that is chosen at the moment of asking.
    using StoreIdSource = std::function<std::optional<QString>()>;

    // Both arguments are used later without a check: the Api must not be null, and an empty
    // `storeId` would throw std::bad_function_call at the first report that names a store.
    RIAnalytics(std::shared_ptr<Api> api, StoreIdSource storeId) : api_(std::move(api)), storeId_(std::move(storeId)) {}

    Task<StockAlertResponseModel> getStockAlerts(ReportQuery query) override;
    Task<PaymentReportResponseModel> getSalePayments(DateRange range, ReportQuery query) override;
    Task<CategoryReportResponseModel> getCategories(DateRange range, std::optional<int> limit) override;
    Task<ProductTrendResponseModel> getTrends(QDate month, ReportQuery query) override;
    Task<TopProductResponseModel> getTops(ReportQuery query) override;
    Task<ShiftReportResponseModel> getShifts(DateRange range, int limit, int page) override;
    Task<ShiftReportDetailModel> getShiftDetail(QString id) override;

private:
    std::shared_ptr<Api> api_;
    StoreIdSource storeId_;
};

} // namespace dg
