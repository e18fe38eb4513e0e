/*
 * Loads the analytics page for one month as six separate sections and works out how payments
 * divide between methods. The controller copies the month, its range and the repositories, then
 * hands each section a function that fetches its own data. A shift of the month stores the new
 * month first and spawns a load that reads it. The payment breakdown is a free function, so it can
 * be used without this controller.
 */
#include "feature/report/controller/c_report_analytics.h"

#include "base/clock.h"
#include <QHash>

namespace dg {
namespace {

QDate firstOf(QDate day)
{
    return {day.year(), day.month(), 1};
}

// A missing amount counts as zero, so one incomplete row does not spoil a sum.
Decimal amountOf(const std::optional<Number>& amount)
{
    return amount ? amount->toDecimal() : Decimal();
}

// A payment with no method, no name or a name of blanks falls under otherMethod. Trimming makes "
// Tunai " and "Tunai" one key; case still matters.
QString methodKey(const PaymentReportModel& payment)
{
    const QString name = payment.method ? payment.method->name.value_or(QString()).trimmed() : QString();
    return name.isEmpty() ? otherMethod : name;
}

Task<DashboardMonthlyModel> monthlyOf(std::shared_ptr<RMain> rMain, QDate month)
{
    co_return (co_await rMain->getDashboard(month)).monthly.value_or(DashboardMonthlyModel());
}

Task<std::vector<ProductTrendModel>> bestSellers(std::shared_ptr<RAnalytics> rAnalytics, QDate month)
{
    co_return (co_await rAnalytics->getTrends(month, {.limit = 5})).trends.orEmpty();
}

Task<std::vector<CategoryReportModel>> categoriesOf(std::shared_ptr<RAnalytics> rAnalytics, DateRange range)
{
    co_return (co_await rAnalytics->getCategories(range, std::nullopt)).categories.orEmpty();
}

} // namespace

// The repository is taken by value so that the coroutine keeps it alive across its awaits.
Task<PaymentBreakdown> loadPaymentBreakdown(std::shared_ptr<RAnalytics> rAnalytics, DateRange range)
{
    const PaymentReportResponseModel first = co_await rAnalytics->getSalePayments(range, {.limit = 200});
    const std::vector<PaymentReportModel>& rows = first.payments.orEmpty();
    const PaymentSummaryModel summary = first.summary.value_or(PaymentSummaryModel());

    PaymentBreakdown breakdown;
    // The reported total is preferred; the sum of the received rows stands in when there is none.
    if (summary.total) {
        breakdown.total = summary.total->toDecimal();
    } else {
        for (const PaymentReportModel& row : rows)
            breakdown.total += amountOf(row.amount);
    }
    const qint64 received = qint64(rows.size());
    breakdown.count = summary.count     ? summary.count->toInt64()
                      : first.totalRows ? first.totalRows->toInt64()
                                        : received;

    // With 150 rows in all and 150 received, the shares are counted here. With 350 in all and 200
    // received, the page is incomplete and each method found is asked for by name. An answer
    // without totalRows is taken as complete.
    const qint64 all = first.totalRows ? first.totalRows->toInt64() : received;
    if (all <= received) {
        QHash<QString, std::size_t> index;
        for (const PaymentReportModel& row : rows) {
            const QString key = methodKey(row);
            // The index stores positions, not pointers, because push_back may move the shares. The
            // reference below is taken after the push for the same reason.
            if (!index.contains(key)) {
                index.insert(key, breakdown.shares.size());
                breakdown.shares.push_back({key, {}, 0});
            }
            MethodShare& share = breakdown.shares[index.value(key)];
            share.amount += amountOf(row.amount);
            ++share.count;
        }
    } else {
        // Collects the distinct names on the received page. Rows without a name are left out, as
        // there is no text to ask with.
        QStringList names;
        for (const PaymentReportModel& row : rows) {
            if (const QString key = methodKey(row); key != otherMethod && !names.contains(key))
                names.push_back(key);
        }
        std::vector<Task<PaymentReportResponseModel>> asked;
        for (const QString& name : names)
            asked.push_back(rAnalytics->getSalePayments(range, {.text = name, .limit = 1}));
        Decimal counted;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const PaymentReportResponseModel answer = co_await asked[i];
            const PaymentSummaryModel each = answer.summary.value_or(PaymentSummaryModel());
            const Decimal amount = each.total ? each.total->toDecimal() : Decimal();
            const qint64 count = each.count         ? each.count->toInt64()
                                 : answer.totalRows ? answer.totalRows->toInt64()
                                                    : 0;
            breakdown.shares.push_back({names[qsizetype(i)], amount, count});
            counted += amount;
        }
        // What the named methods do not account for becomes one share. With a total of 1000 and
        // answers of 600 and 300, the remaining 100 goes to otherMethod; a rest of zero or less
        // adds nothing.
        if (const Decimal rest = breakdown.total - counted; rest.sign() > 0)
            breakdown.shares.push_back({otherMethod, rest, 0});
    }
    // Being stable, the sort keeps methods with equal amounts in the order they were found.
    std::ranges::stable_sort(breakdown.shares, std::greater(), &MethodShare::amount);
    co_return breakdown;
}

CReportAnalytics::CReportAnalytics(Args args)
    : rReport_(args.rReport ? args.rReport : find<RReport>()),
      rAnalytics_(args.rAnalytics ? args.rAnalytics : find<RAnalytics>()),
      rMain_(args.rMain ? args.rMain : find<RMain>()),
      clock_(args.clock ? args.clock : std::function<QDateTime()>([] { return Clock::now(); }))
{
    // Set in the body because today() needs clock_, which is declared after month and so is not
    // yet built when month is initialized.
    month = firstOf(today());
}

DateRange CReportAnalytics::range() const
{
    // From 1 February in a leap year, a month on is 1 March and a day back is 29 February. If
    // today is the 10th of that month, the range ends on the 10th.
    const QDate last = month().addMonths(1).addDays(-1);
    return {month(), std::min(last, today())};
}

Task<> CReportAnalytics::load()
{
    // Local copies let the [=] lambdas capture values and not this, and keep the sections on one
    // month even if month changes meanwhile.
    const QDate shown = month();
    const DateRange period = range();
    const QString key = shown.toString(Qt::ISODate);
    const auto rMain = rMain_;
    const auto rReport = rReport_;
    const auto rAnalytics = rAnalytics_;
    // The month serves as key for the sections that depend on it; lowStock does not, so it passes
    // none.
    std::vector<Task<>> runs{
        summary->run([=] { return monthlyOf(rMain, shown); }, key),
        daily->run([=] { return rReport->getAnalisis(shown); }, key),
        topProducts->run([=] { return bestSellers(rAnalytics, shown); }, key),
        categories->run([=] { return categoriesOf(rAnalytics, period); }, key),
        payments->run([=] { return loadPaymentBreakdown(rAnalytics, period); }, key),
        lowStock->run([=] { return rAnalytics->getStockAlerts({.limit = 5}); }),
    };
    for (Task<>& run : runs)
        co_await run;
}

void CReportAnalytics::shiftMonth(int delta)
{
    const QDate candidate = month().addMonths(delta);
    // A shift past the current month is dropped without a load: in June, going on from May works
    // and going on from June does nothing.
    if (candidate > firstOf(today()))
        return;
    month = candidate;
    spawn(load());
}

} // namespace dg
