/*
 * Checks the sales report and the analytics through two repositories that share one `api`, against
 * a service whose next answer can be replaced by an injected one. Most tests hold no fixed
 * amounts: they compare a figure before and after a void, or the same figure reached by two
 * routes. The expected dates hold only while the clock's today falls in March 2026.
 */
#include "core/api/app_url.h"
#include "repository/r_main/ri_main.h"
#include "repository/r_report/ri_analytics.h"
#include "repository/r_report/ri_report.h"
#include "support/service_test.h"

namespace dg::test {

class RReportTest : public ServiceTest {
protected:
    std::shared_ptr<RReport> rReport = std::make_shared<RIReport>(api);
    // The lambda reads the session's store at each call, so the repository follows a change of
    // store instead of keeping the one held at construction.
    std::shared_ptr<RAnalytics> rAnalytics = std::make_shared<RIAnalytics>(api, [this] { return session->store; });
    const DateRange march = monthRange(Clock::today());
};

TEST_F(RReportTest, AVoidNeedsTheOwnersCodeAndTurnsTheSaleIntoAReturn)
{
    QString printed;
    // Each printed line replaces the last one. After `requestVoid` the last six characters of
    // `printed` are the code, so the request has to come before the void.
    service.shop().print = [&](const QString& line) { printed = line; };
    // Asks the service again on each call; `before` is a copy and keeps the old figures.
    const auto month = [&] { return *await(RIMain(api).getDashboard(march.start)).monthly; };
    const auto before = month();
    const SaleListItemModel sale = await(rReport->getSales({.range = march, .limit = 1})).transactions->at(0);

    await(rReport->requestVoid(*sale.id, "Batal Pesan"));
    // A wrong code has to leave the sale voidable, as the next step voids it with the right one.
    EXPECT_EQ(failureOf(rReport->voidSale(*sale.id, "000000")).message, "Kode OTP salah.");
    await(rReport->voidSale(*sale.id, printed.right(6)));

    const auto header = *await(rReport->getSaleDetail(*sale.id)).details;
    EXPECT_EQ(saleStatusLabel(header.paymentStatus, header.status), "Void");
    EXPECT_EQ(*month().sale, *before.sale - *sale.total);
    const auto series = await(rReport->getAnalisis(march.end));
    EXPECT_EQ(series.tanggal->back(), "20");
    // At least, not exactly: the day may hold other returns too.
    EXPECT_GE(series.retur->back(), *sale.total);
}

TEST_F(RReportTest, TheDailySeriesToleratesOddLabelsButNoOddAmounts)
{
    // Returns the call without awaiting it, so that the same helper serves the answers that
    // succeed and the one that must fail.
    const auto read = [&](const Json& series) {
        service.inject(Fault::answer("/analisis", Json{{"analisis_penjualan", series}}));
        return rReport->getAnalisis(march.start);
    };
    EXPECT_EQ(await(read(Json::array())), AnalisisModel());
    EXPECT_EQ(await(read(R"({"tanggal":"1"})"_js)), AnalisisModel());
    // A label sent as the number 1 is read as the text "1", whereas an amount sent as the text "1"
    // fails the whole series below.
    EXPECT_EQ(await(read(R"({"tanggal":[1,"2"],"return":[0]})"_js)).toJson(),
              R"({"tanggal":["1","2"],"return":[0]})"_js);
    failureOf<ParseFailure>(read(R"({"penjualan":["1"]})"_js));
}

TEST_F(RReportTest, TheAnalyticsComeFromTheWebBaseAndAgreeWithEachOther)
{
    const auto payments = await(rAnalytics->getSalePayments(march, {.text = " QRIS ", .limit = 1}));
    EXPECT_EQ(lastRequest().path, "/service/v1/app/reports/payments/transactions/sales");
    // The padded " QRIS " is sent trimmed, and page 1 is sent although the filter names none.
    EXPECT_EQ(lastRequest().query, (QMap<QString, QString>{{"type", "sell"},
                                                           {"start_date", "2026-03-01"},
                                                           {"end_date", "2026-03-31"},
                                                           {"store", "store-1"},
                                                           {"method", "QRIS"},
                                                           {"limit", "1"},
                                                           {"page", "1"}}));
    EXPECT_EQ(payments.payments->at(0).method->name, "QRIS");

    // The income of the categories is added up and that of the products taken off again, so the
    // two reports agree when exactly 0 is left. The limit of 1000 is there to get the products in
    // one page; a product left out would leave a remainder.
    double profit = 0;
    const auto categories = await(rAnalytics->getCategories(march, {}));
    for (const CategoryReportModel& row : *categories.categories)
        profit += *row.subtotal->income;
    EXPECT_GT(profit, 0);
    const auto trends = await(rAnalytics->getTrends(march.end, {.limit = 1000}));
    for (const ProductTrendModel& row : *trends.trends)
        profit -= *row.income;
    EXPECT_EQ(profit, 0);

    EXPECT_GT(*await(rAnalytics->getTops({})).products->at(0).sell->qty, 0);
    const StockAlertModel alert = await(rAnalytics->getStockAlerts({.text = " "})).stocks->at(0);
    // A search text of blanks alone is dropped from the query, not sent empty.
    EXPECT_EQ(lastRequest().query.keys(), (QStringList{"limit", "page"}));
    EXPECT_EQ(await(rReport->getStock(*alert.product->name, 1)).stocks->at(0).product->id.plain(),
              alert.product->id.plain());
}

TEST_F(RReportTest, BothBasesWorkOutTheSameReportsFromTheSalesHeld)
{
    const Json query{{"start_date", "2026-03-01"}, {"end_date", "2026-03-31"}, {"limit", 100}, {"date", "2026-03"}};
    // Fetches one path from the web base and from the api's own base, and expects equal bodies.
    // The raw JSON is compared, so a difference that a model would drop still shows.
    const auto both = [&](const QString& path) {
        const auto asIs = [](const Json& body) { return body; };
        const Json web = await(api->req(asIs, NetworkMethod::get, AppWebReportsUrl::on(*api, path), {.query = query}));
        EXPECT_EQ(await(api->req(asIs, NetworkMethod::get, path, {.query = query})), web) << path.toStdString();
        return web;
    };
    for (const char* path : {"/app/reports/products/trends", "/app/reports/stores/shifts", "/app/analisis"})
        both(path);
    const Json before = both("/app/reports/products/categories");

    QString printed;
    service.shop().print = [&](const QString& line) { printed = line; };
    const SaleListItemModel sale = await(rReport->getSales({.range = march, .limit = 1})).transactions->at(0);
    await(rReport->requestVoid(*sale.id, "Salah Proses"));
    await(rReport->voidSale(*sale.id, printed.right(6)));
    // The void must change the report on both bases, which a fixed answer would not do.
    EXPECT_NE(both("/app/reports/products/categories"), before);
}

TEST_F(RReportTest, AShiftOpensByItsIdAndAMissingDetailIsEmpty)
{
    const ShiftReportModel shift = await(rAnalytics->getShifts(march, 10, 1)).shifts->at(0);
    EXPECT_EQ(await(rAnalytics->getShiftDetail(*shift.id)).summary->inHand.plain(), shift.payment->inHand.plain());

    // An empty list in place of the detail gives an empty model, not a failure.
    service.inject(Fault::answer("/detail/", R"({"detail":[]})"_js));
    EXPECT_EQ(await(rAnalytics->getShiftDetail("7")), ShiftReportDetailModel());
}

} // namespace dg::test
