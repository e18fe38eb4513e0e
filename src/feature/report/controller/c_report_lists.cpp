/*
 * Fetches the rows and summaries of the report lists. The paged controllers turn a query and a
 * page number into one repository call and return the rows with the total count, while the others
 * run a section. Changing a month or period stores it first and then spawns the reload, because
 * the reload reads the stored value.
 */
#include "feature/report/controller/c_report_lists.h"

#include "base/clock.h"
#include "ui/route.h"

namespace dg {
namespace {

// Used both for the size given to PagedList and for the limit of the requests, which keeps the two
// equal.
constexpr int rowsPerPage = 20;

std::shared_ptr<RAnalytics> analyticsOf(const ReportArgs& args)
{
    return args.rAnalytics ? args.rAnalytics : find<RAnalytics>();
}

QDate todayOf(const ReportArgs& args)
{
    return args.today.value_or(Clock::today());
}

// Made from the two days alone, as in "2000-05-01/2000-05-07", so periods with the same start and
// end share a key.
QString keyOf(const ReportPeriod& period)
{
    return period.start.toString(Qt::ISODate) + '/' + period.end.toString(Qt::ISODate);
}

} // namespace

CReportTopProducts::CReportTopProducts(ReportArgs args) : PagedList(rowsPerPage), rAnalytics_(analyticsOf(args)) {}

// Asks with the text it was given and does not read search again, so typing during the wait cannot
// change what this page answers.
Task<PageResult<TopProductModel>> CReportTopProducts::fetchPage(QString text, int page)
{
    const auto answer = co_await guardAccess(rAnalytics_->getTops({.text = text, .limit = rowsPerPage, .page = page}));
    co_return {answer.products.orEmpty(), answer.totalRows};
}

CReportProfit::CReportProfit(ReportArgs args) : PagedList(rowsPerPage), rAnalytics_(analyticsOf(args))
{
    const QDate today = todayOf(args);
    month = QDate(today.year(), today.month(), 1);
}

// Sets no upper limit, so later months are asked for as well.
void CReportProfit::shiftMonth(int delta)
{
    month = month().addMonths(delta);
    spawn(refreshList());
}

Task<PageResult<ProductTrendModel>> CReportProfit::fetchPage(ProfitQuery query, int page)
{
    const auto answer = co_await guardAccess(
        rAnalytics_->getTrends(query.month, {.text = query.text, .limit = rowsPerPage, .page = page}));
    co_return {answer.trends.orEmpty(), answer.totalRows};
}

CReportCategories::CReportCategories(ReportArgs args)
    : period(ReportPeriod::of(ReportPreset::month, todayOf(args))), rAnalytics_(analyticsOf(args))
{}

Task<> CReportCategories::load()
{
    const DateRange range = period->range();
    // The function holds its own copies of the repository and the range, so it does not reach back
    // into the controller when it runs. The key comes from the same period as the range.
    co_await section->run([rAnalytics = rAnalytics_, range] { return rAnalytics->getCategories(range, 1000); },
                          keyOf(period()));
}

void CReportCategories::onPeriod(ReportPeriod picked)
{
    period = picked;
    spawn(load());
}

CReportPayments::CReportPayments(ReportArgs args)
    : PagedList(rowsPerPage),
      period(ReportPeriod::of(ReportPreset::month, todayOf(args))),
      rAnalytics_(analyticsOf(args))
{}

// Refreshes the summary and the list for the same period and finishes when both have.
Task<> CReportPayments::load()
{
    const DateRange range = period->range();
    Task<> summary = section->run([rAnalytics = rAnalytics_, range] { return loadPaymentBreakdown(rAnalytics, range); },
                                  keyOf(period()));
    // The list gets its period through query(), not from the local range, so period must already
    // be set when this runs.
    Task<> list = refreshList();
    co_await summary;
    co_await list;
}

void CReportPayments::onPeriod(ReportPeriod picked)
{
    period = picked;
    spawn(load());
}

Task<PageResult<PaymentReportModel>> CReportPayments::fetchPage(ReportPeriod query, int page)
{
    const auto answer =
        co_await guardAccess(rAnalytics_->getSalePayments(query.range(), {.limit = rowsPerPage, .page = page}));
    co_return {answer.payments.orEmpty(), answer.totalRows};
}

CReportStockAlerts::CReportStockAlerts(ReportArgs args) : PagedList(rowsPerPage), rAnalytics_(analyticsOf(args)) {}

Task<PageResult<StockAlertModel>> CReportStockAlerts::fetchPage(QString text, int page)
{
    const auto answer =
        co_await guardAccess(rAnalytics_->getStockAlerts({.text = text, .limit = rowsPerPage, .page = page}));
    co_return {answer.stocks.orEmpty(), answer.totalRows};
}

// The page size of 10 is written again in fetchPage; change both together.
CReportShifts::CReportShifts(ReportArgs args)
    : PagedList(10), period(ReportPeriod::of(ReportPreset::week, todayOf(args))), rAnalytics_(analyticsOf(args))
{}

void CReportShifts::onPeriod(ReportPeriod picked)
{
    period = picked;
    spawn(refreshList());
}

Task<PageResult<ShiftReportModel>> CReportShifts::fetchPage(ReportPeriod query, int page)
{
    const auto answer = co_await guardAccess(rAnalytics_->getShifts(query.range(), 10, page));
    co_return {answer.shifts.orEmpty(), answer.totalRows};
}

// Without an id in the arguments, it is taken from the route's argument. This happens once, here,
// and the id stays fixed afterwards.
CReportShiftDetail::CReportShiftDetail(Args args)
    : id(args.id ? *args.id : Route::building()->argument<QString>().value_or(QString())),
      rAnalytics_(args.rAnalytics ? args.rAnalytics : find<RAnalytics>())
{}

Task<> CReportShiftDetail::load()
{
    // No key is passed, since the id cannot change during the controller's life.
    co_await section->run([rAnalytics = rAnalytics_, id = id] { return rAnalytics->getShiftDetail(id); });
}

} // namespace dg
