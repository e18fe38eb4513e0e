#pragma once

#include "base/latest.h"
#include "core/controllers/screen_controller.h"
#include "repository/r_main/r_main.h"
#include "repository/r_report/r_report.h"

namespace dg {

/// A month's figures and its daily series, loaded together under one status.
class CReportFinance final : public ScreenController {
public:
    struct Args {
        std::shared_ptr<RMain> rMain;
        std::shared_ptr<RReport> rReport;
        std::optional<QDate> today;
    };

    explicit CReportFinance(Args args = {});

    void onInit() override { spawn(load()); }
    /// Never fails; the newest load wins.
    Task<> load();
    /// Later months too: the service is asked like for any other.
    void shiftMonth(int delta);

    Observable<QDate> month;
    Observable<std::optional<DashboardMonthlyModel>> monthly;
    Observable<std::optional<AnalisisModel>> analisis;
    Observable<Status> status;

private:
    std::shared_ptr<RMain> rMain_;
    std::shared_ptr<RReport> rReport_;
    Latest generation_;
};

} // namespace dg
