/*
 * Loads a month's dashboard and daily series and publishes both under one status.
 */
#include "feature/report/controller/c_report_finance.h"

#include "base/clock.h"

namespace dg {

CReportFinance::CReportFinance(Args args)
    : rMain_(args.rMain ? args.rMain : find<RMain>()), rReport_(args.rReport ? args.rReport : find<RReport>())
{
    const QDate today = args.today.value_or(Clock::today());
    month = QDate(today.year(), today.month(), 1);
}

Task<> CReportFinance::load()
{
    const auto ticket = generation_.begin();
    status = Status::loading();
    auto dashboard = attempt(rMain_->getDashboard(month()));
    auto series = attempt(rReport_->getAnalisis(month()));
    auto figures = co_await std::move(dashboard);
    auto days = co_await std::move(series);
    // Checked after the last await and before any write, so an overtaken load leaves the newer
    // one's data and status alone.
    if (!ticket.isCurrent())
        co_return;
    if (!figures || !days) {
        // If both requests failed, the dashboard's message is shown. The earlier figures stay in
        // place.
        status = Status::error(messageOf(figures ? days.error : figures.error));
        co_return;
    }
    monthly = figures->monthly.plain();
    analisis = std::move(*days);
    status = Status::success();
}

void CReportFinance::shiftMonth(int delta)
{
    month = month().addMonths(delta);
    spawn(load());
}

} // namespace dg
