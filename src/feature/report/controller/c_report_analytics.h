#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/report/controller/report_section.h"
#include "repository/r_main/r_main.h"
#include "repository/r_report/r_analytics.h"
#include "repository/r_report/r_report.h"

namespace dg {

struct MethodShare {
    /// Trimmed, or "Metode lain".
    QString name;
    Decimal amount;
    /// 0 for the remainder of the methods that were not asked about.
    qint64 count = 0;

    bool operator==(const MethodShare&) const = default;
};

struct PaymentBreakdown {
    /// The largest amount first.
    std::vector<MethodShare> shares;
    Decimal total;
    qint64 count = 0;

    bool operator==(const PaymentBreakdown&) const = default;
};

inline const QString otherMethod = "Metode lain";

/// The payments of a period by method: counted here where one page holds them all, else asked of the service.
Task<PaymentBreakdown> loadPaymentBreakdown(std::shared_ptr<RAnalytics> rAnalytics, DateRange range);

/// The month's six blocks of the analytics page, each loaded by itself.
class CReportAnalytics final : public ScreenController {
public:
    struct Args {
        std::shared_ptr<RReport> rReport;
        std::shared_ptr<RAnalytics> rAnalytics;
        std::shared_ptr<RMain> rMain;
        std::function<QDateTime()> clock;
    };

    explicit CReportAnalytics(Args args = {});

    void onInit() override { spawn(load()); }
    /// Of the month shown: up to today in the current month.
    DateRange range() const;
    /// Never fails; each block keeps its own failure.
    Task<> load();
    /// Never beyond the current month.
    void shiftMonth(int delta);

    /// The first day of the month shown.
    Observable<QDate> month;
    const Section<DashboardMonthlyModel> summary = makeSection<DashboardMonthlyModel>();
    const Section<AnalisisModel> daily = makeSection<AnalisisModel>();
    const Section<std::vector<ProductTrendModel>> topProducts = makeSection<std::vector<ProductTrendModel>>();
    const Section<std::vector<CategoryReportModel>> categories = makeSection<std::vector<CategoryReportModel>>();
    const Section<PaymentBreakdown> payments = makeSection<PaymentBreakdown>();
    const Section<StockAlertResponseModel> lowStock = makeSection<StockAlertResponseModel>();

private:
    QDate today() const { return clock_().date(); }

    std::shared_ptr<RReport> rReport_;
    std::shared_ptr<RAnalytics> rAnalytics_;
    std::shared_ptr<RMain> rMain_;
    std::function<QDateTime()> clock_;
};

} // namespace dg
