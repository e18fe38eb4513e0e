/*
 * Loads the store's figures and its latest sales, each with a status of its own, so that one can
 * fail without the other.
 */
#include "feature/main/controller/c_dashboard.h"

#include "base/clock.h"

namespace dg {

Task<> CDashboard::onGetData()
{
    // A failed load leaves the earlier figures in place and shows only in the status.
    if (auto answer = co_await track(status, rMain_->getDashboard(Clock::today())))
        dashboard = answer;
}

Task<> CDashboard::onGetRecent()
{
    // Without a report repository recentStatus is left untouched, so no error is shown for it.
    if (!rReport_)
        co_return;
    // On 17 May the range runs from 1 to 17 May.
    const QDate today = Clock::today();
    auto answer = co_await track(
        recentStatus,
        rReport_->getSales({.range = {QDate(today.year(), today.month(), 1), today}, .limit = 3, .page = 1}));
    if (!answer)
        co_return;
    std::vector<SaleListItemModel> rows = answer->transactions.orEmpty();
    // Holds the list to three rows even if the answer brings more.
    if (rows.size() > 3)
        rows.resize(3);
    recent = std::move(rows);
}

Task<> CDashboard::onRefresh()
{
    // The three tasks are created before the first is awaited; awaiting each on the spot would run
    // them one after the other.
    auto data = onGetData();
    auto sales = onGetRecent();
    auto shift = oMain_->loadShift();
    co_await std::move(data);
    co_await std::move(sales);
    co_await std::move(shift);
}

} // namespace dg
