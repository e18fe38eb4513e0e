#include "core/utils/formatter.h"
#include "feature/report/controller/c_report_analytics.h"
#include "feature/report/controller/report_period.h"
#include "feature/report/widget/w_report_chart.h"
#include "feature/report/widget/w_report_parts.h"
#include "support/waiting.h"

#include <gtest/gtest.h>

namespace dg::test {
namespace {

template <class T, class Error>
Task<T> failed(Error error)
{
    throw error;
    co_return T{};
}

QDate day(int year, int month, int date)
{
    return {year, month, date};
}

TEST(ReportPeriodTest, PresetsCountWholeCalendarDays)
{
    struct Case {
        ReportPreset preset;
        QDate today;
        QDate start;
        QDate end;
    };
    for (const Case& c : std::vector<Case>{
             {ReportPreset::lastMonth, day(2025, 1, 15), day(2024, 12, 1), day(2024, 12, 31)},
             {ReportPreset::lastMonth, day(2024, 3, 31), day(2024, 2, 1), day(2024, 2, 29)},
             {ReportPreset::week, day(2025, 3, 3), day(2025, 2, 25), day(2025, 3, 3)},
             {ReportPreset::week, day(2024, 3, 3), day(2024, 2, 26), day(2024, 3, 3)},
             // Across the change to summer time, where six times 24 hours would miss a day.
             {ReportPreset::week, day(2025, 3, 31), day(2025, 3, 25), day(2025, 3, 31)},
             {ReportPreset::month, day(2025, 5, 1), day(2025, 5, 1), day(2025, 5, 1)},
             {ReportPreset::today, day(2025, 5, 9), day(2025, 5, 9), day(2025, 5, 9)},
         }) {
        const ReportPeriod period = ReportPeriod::of(c.preset, c.today);
        EXPECT_EQ(period.start, c.start) << printedName(c.preset).toStdString();
        EXPECT_EQ(period.end, c.end) << printedName(c.preset).toStdString();
        EXPECT_EQ(period.preset, c.preset);
    }
    EXPECT_EQ(printedName(ReportPreset::lastMonth), "ReportPreset.lastMonth");
    EXPECT_EQ(labelOf(ReportPreset::custom), "Pilih tanggal");
}

TEST(ReportChartTest, CompactAmountsRoundHalfUpInWholeNumbers)
{
    const std::vector<std::pair<std::optional<double>, QString>> cases{
        {std::nullopt, "-"},
        {1'000, "Rp 1 rb"},
        {1'500, "Rp 1,5 rb"},
        {1'150, "Rp 1,2 rb"},
        {1'149, "Rp 1,1 rb"},
        {150'000, "Rp 150 rb"},
        {99'950, "Rp 100 rb"},
        {287'500, "Rp 288 rb"},
        {2'500'000, "Rp 2,5 jt"},
        {-2'500'000, "-Rp 2,5 jt"},
        {999'999, "Rp 1000 rb"},
        {1e9, "Rp 1 M"},
        {999, Formatter::currency(999)},
        {0, Formatter::currency(0)},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(compactRupiah(value), expected) << value.value_or(-1);
}

TEST(ReportChartTest, ADonutNamesItsLargestSlicesAndGathersTheRest)
{
    std::vector<WChartPart> parts;
    for (int i = 7; i >= 1; --i)
        parts.push_back({"Kategori " + QString::number(i), i * 10'000.0, {}});
    parts.push_back({"Kosong", 0, {}});
    parts.push_back({"Minus", -5'000, {}});
    const auto slices = donutSlices(parts, 5);
    ASSERT_EQ(slices.size(), 6u);
    EXPECT_EQ(slices.back().label, "Lainnya");
    EXPECT_EQ(slices.back().value, 30'000);
    double total = 0;
    QStringList shares;
    for (const WChartPart& slice : slices) {
        total += slice.value;
        EXPECT_EQ(shareText(slice.value, 0), "-") << slice.label.toStdString();
    }
    for (const WChartPart& slice : slices)
        shares.push_back(shareText(slice.value, total));
    EXPECT_EQ(shares, (QStringList{"25%", "21%", "18%", "14%", "11%", "11%"}));
    EXPECT_EQ(compactRupiahOr(total), "Rp 280 rb");

    EXPECT_EQ(donutSlices({parts.begin(), parts.begin() + 5}, 5).size(), 5u);
    EXPECT_TRUE(donutSlices({{"A", 0, {}}, {"B", -1, {}}}, 5).empty());
    EXPECT_EQ(shareText(0, 0), "-");
    // Equal values keep their order, and three equal slices read a third each.
    const auto even = donutSlices({{"A", 5, {}}, {"B", 5, {}}, {"C", 5, {}}}, 5);
    EXPECT_EQ(even[0].label + even[1].label + even[2].label, "ABC");
    EXPECT_EQ(shareText(5, 15), "33%");
}

TEST(ReportChartTest, TheDailyAxesLabelAQuarterApartAndEveryFewDays)
{
    std::vector<double> month(31, 0);
    month[20] = 1'000'000;
    QStringList days;
    for (int i = 1; i <= 31; ++i)
        days.push_back(QString::number(i));
    const DailyAxes axes = dailyAxes(days, {{"Penjualan", month, Qt::blue, true}, {"Retur", {}, Qt::red, false}});
    EXPECT_EQ(axes.yLabels, (QStringList{"0", "288 rb", "575 rb", "863 rb"}));
    QStringList ticks;
    for (const int x : axes.xTicks)
        ticks.push_back(days[x]);
    EXPECT_EQ(ticks, (QStringList{"1", "7", "13", "19", "25", "31"}));

    const DailyAxes flat = dailyAxes(days.mid(0, 10), {{"Penjualan", std::vector<double>(10, 0), Qt::blue, true}});
    EXPECT_EQ(flat.maxY, 1);
    EXPECT_EQ(flat.xTicks.size(), 10u);
    // Without labels for them, days go unlabelled; a negative day never lifts the scale.
    EXPECT_TRUE(dailyAxes({}, {{"Penjualan", {-5, -1}, Qt::blue, true}}).xTicks.empty());
    EXPECT_EQ(dailyAxes({}, {{"Penjualan", {-5, -1}, Qt::blue, true}}).maxY, 1);
    EXPECT_TRUE(dailyAxes({}, {}).xTicks.empty());
}

TEST(ReportPartsTest, AVariantFollowsItsProductUnlessItHasNoName)
{
    EXPECT_EQ(productVariantName("  Kopi ", "Sachet"), "Kopi - Sachet");
    EXPECT_EQ(productVariantName("", "Sachet"), "Sachet");
    EXPECT_EQ(productVariantName("Kopi", "no-name"), "Kopi");
    EXPECT_EQ(productVariantName("Kopi", "No-Name"), "Kopi - No-Name");
    EXPECT_EQ(productVariantName(std::nullopt, std::nullopt), "-");
    EXPECT_EQ(hoursMinutes("14:05:09"), "14:05");
    EXPECT_EQ(hoursMinutes("9:05"), "9:05");
}

Task<int> answerOf(Task<int> task)
{
    co_return co_await guardAccess(std::move(task));
}

TEST(ReportSectionTest, OnlyTheNewestLoadCountsAndAnotherPeriodsFailureClearsTheFigures)
{
    const auto section = makeSection<int>();
    Completer<int> first;
    Completer<int> second;
    const Task<> a = section->run([&] { return first.task(); }, "march");
    const Task<> b = section->run([&] { return second.task(); }, "march");
    first.complete(1);
    EXPECT_FALSE(section->value().has_value());
    EXPECT_TRUE(section->status->isLoading());
    second.complete(2);
    EXPECT_EQ(section->value(), 2);

    // The same period: the old figures stay.
    spawn(section->run([] { return failed<int>(ServerFailure(500)); }, "march"));
    EXPECT_EQ(section->value(), 2);
    EXPECT_TRUE(section->status->isError());

    // Another one: they go, and the access note shows in their place.
    spawn(section->run([] { return failed<int>(ClientFailure("Dilarang.", 403)); }, "april"));
    EXPECT_FALSE(section->value().has_value());
    EXPECT_TRUE(section->denied());
    EXPECT_EQ(section->status->message(), reportAccessText);

    spawn(section->run([] { return failed<int>(std::runtime_error("type")); }, "april"));
    EXPECT_FALSE(section->denied());
    EXPECT_EQ(section->status->message(), "Terjadi kesalahan yang tidak diketahui.");

    const Failure refused = failureOf(answerOf(failed<int>(ServerFailure(403))));
    EXPECT_EQ(refused.message, reportAccessText);
    EXPECT_EQ(refused.statusCode, 403);
    EXPECT_EQ(failureOf(answerOf(failed<int>(ServerFailure(500)))).statusCode, 500);
    EXPECT_EQ(await(answerOf(ready(7))), 7);
}

/// Payments of two methods and some without one; `pageHoldsAll` decides whether the first page is the whole list.
class FakePayments final : public RAnalytics {
public:
    explicit FakePayments(bool pageHoldsAll) : pageHoldsAll_(pageHoldsAll) {}

    Task<PaymentReportResponseModel> getSalePayments(DateRange, ReportQuery query) override
    {
        asked.push_back(query.text + "/" + QString::number(query.limit));
        if (!query.text.isEmpty())
            return ready(read(query.text == "Tunai" ? R"({"totalRows":150,"summary":{"total":150000}})"
                                                    : R"({"summary":{"total":40000,"count":4}})"));
        Json rows = Json::array();
        for (const char* method : {" Tunai ", "QRIS", "", "Tunai"})
            rows.push_back({{"amount", 10'000}, {"method", {{"name", method}}}});
        rows.push_back({{"amount", 5'000}});
        Json answer{{"payments", rows}};
        if (!pageHoldsAll_)
            answer.update(Json{{"totalRows", 250}, {"summary", {{"total", 250'000}, {"count", 250}}}});
        return ready(PaymentReportResponseModel::fromJson(answer));
    }

    Task<StockAlertResponseModel> getStockAlerts(ReportQuery) override { return unused<StockAlertResponseModel>(); }
    Task<CategoryReportResponseModel> getCategories(DateRange, std::optional<int>) override
    {
        return unused<CategoryReportResponseModel>();
    }
    Task<ProductTrendResponseModel> getTrends(QDate, ReportQuery) override
    {
        return unused<ProductTrendResponseModel>();
    }
    Task<TopProductResponseModel> getTops(ReportQuery) override { return unused<TopProductResponseModel>(); }
    Task<ShiftReportResponseModel> getShifts(DateRange, int, int) override
    {
        return unused<ShiftReportResponseModel>();
    }
    Task<ShiftReportDetailModel> getShiftDetail(QString) override { return unused<ShiftReportDetailModel>(); }

    QStringList asked;

private:
    static PaymentReportResponseModel read(const char* json)
    {
        return PaymentReportResponseModel::fromJson(Json::parse(json));
    }
    template <class T>
    static Task<T> unused()
    {
        return failed<T>(std::logic_error("not asked"));
    }

    bool pageHoldsAll_;
};

TEST(PaymentBreakdownTest, OnePageIsCountedHereAndALongerListIsAskedByMethod)
{
    const DateRange march{day(2025, 3, 1), day(2025, 3, 15)};
    const auto local = std::make_shared<FakePayments>(true);
    const PaymentBreakdown counted = await(loadPaymentBreakdown(local, march));
    EXPECT_EQ(local->asked, QStringList{"/200"});
    EXPECT_EQ(counted.total, Decimal(45'000));
    EXPECT_EQ(counted.count, 5);
    EXPECT_EQ(counted.shares,
              (std::vector<MethodShare>{
                  {"Tunai", Decimal(20'000), 2}, {otherMethod, Decimal(15'000), 2}, {"QRIS", Decimal(10'000), 1}}));

    const auto asked = std::make_shared<FakePayments>(false);
    const PaymentBreakdown remote = await(loadPaymentBreakdown(asked, march));
    EXPECT_EQ(asked->asked, (QStringList{"/200", "Tunai/1", "QRIS/1"}));
    EXPECT_EQ(remote.count, 250);
    EXPECT_EQ(remote.shares,
              (std::vector<MethodShare>{
                  {"Tunai", Decimal(150'000), 150}, {otherMethod, Decimal(60'000), 0}, {"QRIS", Decimal(40'000), 4}}));
}

} // namespace
} // namespace dg::test
