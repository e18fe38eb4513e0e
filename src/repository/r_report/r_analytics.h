#pragma once

#include "base/task.h"
#include "core/utils/date_range.h"
#include "repository/r_report/model/shift_report_model.h"

namespace dg {

struct ReportQuery {
    /// The name to search for; blank for all.
    QString text;
    int limit = 20;
    int page = 1;
};

/// The reports of the service's web base.
class RAnalytics : public Shared {
public:
    virtual Task<StockAlertResponseModel> getStockAlerts(ReportQuery query) = 0;
    /// The query's text names a payment method.
    virtual Task<PaymentReportResponseModel> getSalePayments(DateRange range, ReportQuery query) = 0;
    /// One page, of 100 rows where no limit is given.
    virtual Task<CategoryReportResponseModel> getCategories(DateRange range, std::optional<int> limit) = 0;
    virtual Task<ProductTrendResponseModel> getTrends(QDate month, ReportQuery query) = 0;
    /// The best sellers of all time.
    virtual Task<TopProductResponseModel> getTops(ReportQuery query) = 0;
    virtual Task<ShiftReportResponseModel> getShifts(DateRange range, int limit, int page) = 0;
    /// Empty where the answer holds none.
    virtual Task<ShiftReportDetailModel> getShiftDetail(QString id) = 0;
};

} // namespace dg
