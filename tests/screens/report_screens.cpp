/*
 * Walks through the report pages in the sandbox shop and pictures them with data, empty, loading,
 * refused and failed. Each test signs in through `startInShop`; where a state needs it, a fault is
 * injected before the route is opened, so that the page's own requests meet it. No picture is
 * compared with a stored one: a test fails where a control is not found or a picture cannot be
 * saved.
 */
#include "screens/screen_test.h"

namespace dg::test {

TEST_F(Screens, SalesReports)
{
    startInShop();
    open("/report/sales");
    shoot();
    fill("sales.search", "tidak ada\n");
    shoot("empty");
    fill("sales.search", "\n");
    // The row's identifier ends in the sale's number, read from the shop's data here, so the test
    // does not depend on how the sandbox numbers its sales.
    click("sale." + service.shop().stores.front().sales().back().number);
    shoot({}, 1200);
    click("sale.void");
    click("void.Lainnya");
    shoot("void");
}

TEST_F(Screens, Analytics)
{
    startInShop();
    open("/report/analytics");
    shoot({}, 1500);
    hover("analytics.daily", {0.7, 0.5});
    // The hovered point was worked out for the present window size, so a resize would leave the
    // pointer elsewhere on the chart.
    shootAsIs("hover");
    // The name has to match the whole text, so a change to the sandbox's sales that alters this
    // total makes `hover` throw. The share puts the pointer 95% of the way across and halfway
    // down.
    hover("Total Rp 21,4 jt", {0.95, 0.5});
    shootAsIs("slice");
    click("month.previous");
    click("month.previous");
    click("month.previous");
    shoot("empty", 1500);
    service.inject(Fault::status("/payments/transactions/sales", 403));
    service.inject(Fault::status("/app/analisis", 500));
    open("/report/analytics");
    shoot("refused", 1500);
}

TEST_F(Screens, AnalyticsOnOddDays)
{
    startInShop();
    service.inject(Fault::answer("/analisis", R"({"analisis_penjualan":{"penjualan":[250000],"return":[-4000]}})"_js));
    open("/report/analytics");
    hover("Grafik harian");
    shootAsIs("one-day");
    // Four values against an empty list of days; the answers before and after this one have no
    // such list at all.
    service.inject(Fault::answer(
        "/analisis", R"({"analisis_penjualan":{"tanggal":[],"penjualan":[0,90000,0,40000],"return":[0,0,0,0]}})"_js));
    open("/report/analytics");
    shootAsIs("no-day-labels");
    // The one value above zero is a return, 1500 on the third day, while the sales stay at zero
    // throughout.
    service.inject(
        Fault::answer("/analisis", R"({"analisis_penjualan":{"penjualan":[0,0,0],"return":[0,0,1500]}})"_js));
    open("/report/analytics");
    shootAsIs("only-returns");
    service.inject(Fault::answer("/payments/transactions/sales", R"({"payments":[{"amount":-500}]})"_js));
    open("/report/analytics");
    open("/report/payments");
    shootAsIs("negative");
}

TEST_F(Screens, ListReports)
{
    startInShop();
    for (const char* route : {"/report/top_products", "/report/profit", "/report/categories", "/report/stock_alerts",
                              "/report/shifts", "/report/finance"}) {
        open(route);
        shoot({}, 1100);
    }
    open("/report/payments");
    shoot({}, 1100);
    click("payments.tab.list");
    shoot("list");
    open("/report/shifts");
    click("Rani Puspita", 0);
    shoot({}, 1500);
    // The amounts differ by 94750 - 100000 = -5250, while the answer itself claims 999900, so the
    // picture tells which of the two the page shows.
    service.inject(Fault::answer("/reports/stores/shifts", R"({"totalRows":1,"shifts":[{"id":"s-1","status":"close",
        "user":{"name":"Rani Puspita"},"time":{"date":"2026-03-20","open":"08:00","close":"16:00:00"},
        "amount":{"open":100000,"close":94750},"payment":{"balance":false,"selisih":999900}}]})"_js));
    open("/report/shifts");
    shoot("shortfall");
}

TEST_F(Screens, ReportsWaitingAndFailing)
{
    startInShop();
    service.inject(Fault::hold("/app/"));
    open("/report/analytics");
    shoot("loading", 1500);
    service.recover();
    // The argument travels in a `std::any`, which gives a value back only as the exact type put
    // in, hence a `QString` and not a bare literal.
    open("/report/sales_detail", QString("tidak-ada"));
    shoot("failed");
    service.inject(Fault::status("/stores/shifts", 403));
    open("/report/shift_detail", QString("tidak-ada"));
    shoot("refused");
    open("/report/shifts");
    shoot("refused");
    service.inject(Fault::status("/analisis", 500));
    open("/report/finance");
    shoot("failed");
}

} // namespace dg::test
