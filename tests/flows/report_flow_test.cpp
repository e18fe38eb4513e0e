/*
 * Checks the report pages from both ends: what they ask of the service and what they show of its
 * answers. Sales are made at the till and pushed through the sync worker, so that reports,
 * reprints and voids work on a sale the service knows. Injected faults replace, delay or refuse
 * single answers to show that one failing or late request doesn't disturb the rest of a page.
 * Expected dates follow from a test clock that stands at 20 March 2026.
 */
#include "core/offline/sync_worker.h"
#include "feature/report/controller/c_report_sales_list.h"
#include "feature/report/controller/report_section.h"
#include "support/app_test.h"
#include "support/painted_texts.h"
#include "support/queued_sale.h"
#include "ui/node.h"

namespace dg::test {

class ReportFlow : public AppTest {
protected:
    ReportFlow() { startInShop(); }

    /// Sells at the till, and gives the service's number of the sale.
    QString sell()
    {
        queueSale();
        // The sale is only queued until the worker's tick has sent it; read earlier, back() would
        // give an older sale or none.
        await(find<SyncWorker>()->tick());
        return service.shop().stores.front().sales().back().number;
    }
};

TEST_F(ReportFlow, ASaleIsFoundReprintedAndVoidedWithTheOwnersCode)
{
    registerPrinter();
    const QString number = sell();
    open("/report/sales");
    // The dashboard below asks for its few latest sales on the same endpoint.
    const auto asked = service.requests("/reports/sales");
    // The limit of 10 tells the list's request from the dashboard's. The iterator points into the
    // local copy, which must outlive it.
    const auto list =
        std::find_if(asked.begin(), asked.end(), [](const auto& r) { return r.query.value("limit") == "10"; });
    ASSERT_NE(list, asked.end());
    // The list asks for the whole month, up to the 31st, although the day is the 20th; the
    // category report below stops at today.
    EXPECT_EQ(list->query,
              (QMap<QString, QString>{
                  {"start_date", "2026-03-01"}, {"end_date", "2026-03-31"}, {"limit", "10"}, {"page", "1"}}));
    // The newline submits the search, and the blanks around the number must not reach the query.
    fill("sales.search", "  " + number + " \n");
    EXPECT_EQ(lastRequest("/reports/sales").query.value("ref"), number);
    EXPECT_TRUE(textOf("sale." + number).contains("Lunas"));

    click("sale." + number);
    EXPECT_EQ(page(), "/report/sales_detail");
    click("sale.reprint");
    EXPECT_TRUE(receipt().contains(number));

    click("sale.void");
    EXPECT_FALSE(isEnabled("void.next"));
    click("void.Lainnya");
    // For this choice a note is required, and blanks don't count as one. The request further down
    // carries the note trimmed.
    fill("void.note", "   ");
    EXPECT_FALSE(isEnabled("void.next"));
    fill("void.note", "  Pelanggan batal  ");
    click("void.next");
    EXPECT_EQ(page(), "/main/otp");
    EXPECT_EQ(service.requests("/void/request/").back().body, R"({"reason":"Pelanggan batal"})");

    fill("otp.code", "000000\n");
    EXPECT_EQ(snackBar(), "Kode OTP salah.");
    EXPECT_EQ(page(), "/main/otp");
    // A wrong code must leave the sale untouched in the service as well, not just keep the page
    // open.
    EXPECT_FALSE(service.shop().stores.front().sales().back().voided);

    fill("otp.code", lastCode() + '\n');
    EXPECT_EQ(page(), "/report/sales_detail");
    EXPECT_TRUE(shows("Void"));
    EXPECT_FALSE(shows("sale.void"));
    EXPECT_TRUE(shows("sale.reprint"));

    // Going back must show the new status in the row, without the test opening the list again.
    click("page.back");
    EXPECT_TRUE(textOf("sale." + number).contains("Void"));
}

TEST_F(ReportFlow, ASaleThatWasOnlyLookedAtKeepsTheListAsItWas)
{
    open("/report/sales");
    const auto c = findController<CReportSalesList>();
    await(c->loadMore());
    settle();
    const int rows = c->rowCount();
    // Needs more than one page of ten: with fewer rows, a reload of the first page would give the
    // same count and go unnoticed.
    ASSERT_GT(rows, 10);
    // Counts requests for page 1 of the list alone. A list that reloaded on return would raise
    // this number and drop the rows of page 2.
    const auto firstPages = [this] {
        const auto asked = service.requests("/reports/sales");
        return std::ranges::count_if(
            asked, [](const auto& r) { return r.query.value("limit") == "10" && r.query.value("page") == "1"; });
    };
    const auto before = firstPages();
    click("sale." + c->items().front().refNo.value_or(QString()));
    click("page.back");
    EXPECT_EQ(firstPages(), before);
    EXPECT_EQ(c->rowCount(), rows);
}

TEST_F(ReportFlow, ANoteOfLainnyaGoesWithTheChoice)
{
    sell();
    open("/report/sales_detail", service.shop().stores.front().sales().back().id);
    click("sale.void");
    click("void.Lainnya");
    fill("void.note", "Pelanggan batal");
    // Choosing another reason discards the note, so returning to the first one starts empty and
    // locks the button again.
    click("void.Return Produk");
    click("void.Lainnya");
    EXPECT_EQ(textOf("void.note"), "");
    EXPECT_FALSE(isEnabled("void.next"));
}

TEST_F(ReportFlow, APaymentWithAnEmptyNameIsLabelledByItsMethod)
{
    service.inject(Fault::answer("/reports/sales/detail/", R"({"details":{"no_ref":"INV-1","status":"paid"},
        "payments":[{"payment_name":"","payment_methode":"QRIS","amount":5000}],"change":0})"_js));
    open("/report/sales_detail", QString("sale-x"));
    const QStringList shown = texts();
    // Reads the text right after each heading. indexOf compares whole strings, so "Pembayaran"
    // doesn't stop at "Metode Pembayaran".
    EXPECT_EQ(shown.value(shown.indexOf("Metode Pembayaran") + 1), "QRIS");
    EXPECT_EQ(shown.value(shown.indexOf("Pembayaran") + 1), "QRIS");
}

TEST_F(ReportFlow, ALateVoidClosesOnlyItsOwnCodePage)
{
    const QString number = sell();
    open("/report/sales_detail", service.shop().stores.front().sales().back().id);
    click("sale.reprint");
    EXPECT_EQ(snackBar(), "Printer belum ada. Tambahkan di Pengaturan > Perangkat.");
    // A reprint that failed for want of a printer must leave the button usable for another try.
    EXPECT_TRUE(isEnabled("sale.reprint"));
    click("sale.void");
    click("void.Salah Proses");
    click("void.next");
    // The void is sent but its answer held back, so the code page can be left by hand first. Were
    // the late answer to close whichever page is on top, the detail page would vanish.
    service.inject(Fault::hold("/void/"));
    fill("otp.code", lastCode() + '\n');
    click("page.back");
    EXPECT_EQ(page(), "/report/sales_detail");
    service.release();
    settle();
    EXPECT_EQ(page(), "/report/sales_detail");
    EXPECT_TRUE(shows("Void") && shows(number));
}

TEST_F(ReportFlow, AnotherMonthThatFailsShowsNoneOfTheOldFigures)
{
    open("/report/analytics");
    ASSERT_TRUE(showsPart("Penjualan Maret 2026") && shows("Rp 21.368.000"));
    service.inject(Fault::status("/app/dashboard", 500));
    click("month.previous");
    EXPECT_TRUE(shows("Ringkasan") && showsPart("Terjadi kesalahan pada server."));
    // After a failure neither the new month's title nor March's amount may appear, or old figures
    // would pass for February's.
    EXPECT_FALSE(showsPart("Penjualan Februari 2026") || shows("Rp 21.368.000"));
    service.recover();
    click("analytics.summary.retry");
    EXPECT_TRUE(showsPart("Penjualan Februari 2026"));
    EXPECT_FALSE(shows("Rp 21.368.000"));
}

TEST_F(ReportFlow, TheListReportsAskForTheirPeriodsAndPages)
{
    open("/report/top_products");
    // No date is sent, which is why the page speaks of all time.
    EXPECT_EQ(service.requests("/products/tops").front().query,
              (QMap<QString, QString>{{"store", "store-1"}, {"limit", "20"}, {"page", "1"}}));
    // A search of blanks leaves "name" out of the query instead of sending it empty.
    fill("report.search", "   \n");
    EXPECT_FALSE(lastRequest("/products/tops").query.contains("name"));
    EXPECT_TRUE(showsPart("Sepanjang waktu · ") && showsPart(" produk pernah terjual"));

    open("/report/profit");
    // March is the current month, so there is no later one to go to until February is shown.
    EXPECT_FALSE(isEnabled("month.next"));
    click("month.previous");
    EXPECT_EQ(lastRequest("/products/trends").query.value("date"), "2026-02");
    EXPECT_TRUE(isEnabled("month.next"));

    open("/report/categories");
    EXPECT_EQ(lastRequest("/products/categories").query, (QMap<QString, QString>{{"start_date", "2026-03-01"},
                                                                                 {"end_date", "2026-03-20"},
                                                                                 {"store", "store-1"},
                                                                                 {"limit", "1000"},
                                                                                 {"page", "1"}}));
    EXPECT_TRUE(shows("Rincian Kategori"));

    open("/report/payments");
    // The page asks this endpoint more than once with different limits; collecting them all keeps
    // the check free of their order.
    QStringList limits;
    for (const auto& request : service.requests("/payments/transactions/sales"))
        limits.push_back(request.query.value("limit"));
    EXPECT_TRUE(limits.contains("200") && limits.contains("20"));
    // The 14th to the 20th, both included, makes seven days.
    click("period.1");
    EXPECT_EQ(lastRequest("/payments/transactions/sales").query.value("start_date"), "2026-03-14");

    open("/report/stock_alerts");
    // QMap returns its keys sorted, and the exact match also proves that no dates are sent.
    EXPECT_EQ(lastRequest("/stocks/alerts").query.keys(), (QStringList{"limit", "page"}));

    // The shift gets no closing time and must be added before the page opens, since the page loads
    // its list then.
    service.shop().stores.front().shifts().push_back({.id = "shift-open",
                                                      .cashier = {"staff-1", "Rani Puspita"},
                                                      .opened = QDateTime(QDate(2026, 3, 20), QTime(9, 0))});
    open("/report/shifts");
    EXPECT_EQ(lastRequest("/stores/shifts").query.value("start_date"), "2026-03-14");
    // The open shift runs until now; the closed ones' cash matched.
    EXPECT_TRUE(showsPart("–sekarang") && shows("Buka"));
    EXPECT_TRUE(shows("Sesuai") && shows("Tutup"));
}

TEST_F(ReportFlow, TheFinanceReportMovesByWholeMonthsAndKeepsOnlyTheNewest)
{
    open("/report/finance");
    EXPECT_TRUE(shows("Periode: Maret 2026") && shows("Grafik Penjualan"));
    EXPECT_EQ(lastRequest("/app/analisis").query.value("date"), "2026-03");

    // February's answer comes after March's, and is dropped.
    service.inject(Fault::hold("/app/analisis"));
    click("month.previous");
    // Lets March's request be answered at once while February's is still held; otherwise both
    // would wait and the answers couldn't arrive in reverse order.
    service.inject(Fault::slow(0ms, "/app/analisis"));
    click("month.next");
    ASSERT_TRUE(shows("Rp 21.368.000"));
    service.release();
    settle();
    EXPECT_TRUE(shows("Periode: Maret 2026") && shows("Rp 21.368.000"));

    service.inject(Fault::status("/app/dashboard", 500));
    // Unlike the profit report, this one may move past the current month. Its dashboard request
    // fails here, and the chart must go with it.
    click("month.next");
    EXPECT_TRUE(shows("Periode: April 2026"));
    EXPECT_TRUE(showsPart("Terjadi kesalahan pada server.") && !shows("Grafik Penjualan"));
    service.recover();
    click("Coba lagi");
    EXPECT_TRUE(shows("Grafik Penjualan"));
    EXPECT_EQ(lastRequest("/app/dashboard").query.value("date"), "2026-04");
}

TEST_F(ReportFlow, AShiftOpensFromTheHistory)
{
    open("/report/shifts");
    // A cashier can appear in several rows, so the index picks the first match.
    click(service.shop().stores.front().shifts().back().cashier.name, 0);
    EXPECT_EQ(page(), "/report/shift_detail");
    EXPECT_TRUE(shows("Total uang shift") && shows("Ringkasan") && shows("Produk Terjual"));

    // Without an id nothing is asked: the client sends no address that ends in an empty one.
    click("page.back");
    const std::size_t asked = service.requests("/stores/shifts/detail/").size();
    open("/report/shift_detail");
    EXPECT_EQ(service.requests("/stores/shifts/detail/").size(), asked);
    EXPECT_TRUE(shows("Detail Shift") && shows("shift.detail.retry"));
}

TEST_F(ReportFlow, AShortfallIsShownWhole)
{
    // A shortfall of 999900 is 999.9 thousand and rounds up to "Rp 1000 rb", a digit longer than
    // other amounts in thousands, which makes it a good test of the width.
    service.inject(Fault::answer("/reports/stores/shifts", R"({"totalRows":1,"shifts":[{"id":"s-1","status":"close",
        "user":{"name":"Sari"},"time":{"date":"2026-03-20","open":"08:00","close":"16:00:00"},
        "amount":{"open":100000,"close":94750},"payment":{"balance":false,"selisih":999900}}]})"_js));
    for (const int width : {400, 1280}) {
        resize(width);
        open("/report/shifts");
        const QWidget* pill = control("Kurang Rp 1000 rb");
        // A pill narrower than its natural width would cut its text, so both the phone-like and
        // the wide layout must leave it enough room.
        EXPECT_GE(pill->width(), ui::naturalWidth(pill)) << width;
    }
}

TEST_F(ReportFlow, ADailyChartWithAnEmptyListOfDaysNumbersThem)
{
    // Four sales values come with no dates at all, so the days must be numbered from the count of
    // values: 1 to 4.
    service.inject(Fault::answer("/app/analisis", R"({"analisis_penjualan":{"tanggal":[],
        "penjualan":[0,12000,0,5000],"return":[0,0,0,0]}})"_js));
    open("/report/analytics");
    QStringList painted;
    // The labels are drawn by the chart itself, so they are read from what it paints.
    for (const PaintedText& shown : paintedTexts(*control("Grafik harian")))
        painted << shown.text;
    for (const QString day : {"1", "2", "3", "4"})
        EXPECT_TRUE(painted.contains(day)) << day.toStdString();
}

TEST_F(ReportFlow, ARefusedPaymentReportLocksOnlyItsOwnCard)
{
    sell();
    service.inject(Fault::status("/payments/transactions/sales", 403));
    open("/report/analytics");
    // Exactly one card shows the refusal. It offers no retry, as the check for "Coba lagi"
    // confirms, and the other cards keep their links.
    EXPECT_EQ(count(reportAccessText), 1);
    EXPECT_FALSE(shows("analytics.payments.action"));
    EXPECT_TRUE(shows("analytics.categories.action") && shows("analytics.top.action"));
    EXPECT_TRUE(showsPart("Hari terbaik: tanggal ") && showsPart(" produk di bawah batas minimum"));
    EXPECT_FALSE(shows("Coba lagi"));
    EXPECT_FALSE(showsPart("…"));

    // Pointing at the largest slice names it in the middle, and leaving it names the total again.
    const auto named = [this](const QString& start) {
        // Finds a text by its start because the amounts aren't known here; an empty result means
        // that none matched.
        const QStringList all = texts();
        const auto found = std::ranges::find_if(all, [&](const QString& text) { return text.startsWith(start); });
        return found == all.end() ? QString() : *found;
    };
    const QString total = named("Total Rp ");
    ASSERT_FALSE(total.isEmpty());
    hover(total, {0.95, 0.5});
    EXPECT_FALSE(shows(total));
    EXPECT_FALSE(named("Sembako Rp ").isEmpty());
    // Pointing at another text moves the pointer off the chart, which brings the total back.
    hover("Tren Harian");
    EXPECT_TRUE(shows(total));
}

} // namespace dg::test
