#include "core/offline/sync_worker.h"
#include "feature/report/controller/report_section.h"
#include "support/app_test.h"
#include "support/queued_sale.h"

namespace dg::test {

class ReportFlow : public AppTest {
protected:
    ReportFlow() { startInShop(); }

    /// Sells at the till, and gives the service's number of the sale.
    QString sell()
    {
        queueSale();
        await(find<SyncWorker>()->tick());
        return service.shop().stores.front().sales().back().number;
    }
};

TEST_F(ReportFlow, ASaleIsFoundReprintedAndVoidedWithTheOwnersCode)
{
    registerPrinter();
    const QString number = sell();
    open("/report/sales");
    fill("sales.search", number + "\n");
    EXPECT_EQ(lastRequest("/reports/sales").query.value("ref"), number);
    EXPECT_TRUE(textOf("sale." + number).contains("Lunas"));

    click("sale." + number);
    EXPECT_EQ(page(), "/report/sales_detail");
    click("sale.reprint");
    EXPECT_TRUE(receipt().contains(number));

    click("sale.void");
    EXPECT_FALSE(isEnabled("void.next"));
    click("void.Lainnya");
    fill("void.note", "   ");
    EXPECT_FALSE(isEnabled("void.next"));
    fill("void.note", "  Pelanggan batal  ");
    click("void.next");
    EXPECT_EQ(page(), "/main/otp");
    EXPECT_EQ(service.requests("/void/request/").back().body, R"({"reason":"Pelanggan batal"})");

    fill("otp.code", "000000\n");
    EXPECT_EQ(snackBar(), "Kode OTP salah.");
    EXPECT_EQ(page(), "/main/otp");
    EXPECT_FALSE(service.shop().stores.front().sales().back().voided);

    fill("otp.code", lastCode() + '\n');
    EXPECT_EQ(page(), "/report/sales_detail");
    EXPECT_TRUE(shows("Void"));
    EXPECT_FALSE(shows("sale.void"));
    EXPECT_TRUE(shows("sale.reprint"));

    click("page.back");
    EXPECT_TRUE(textOf("sale." + number).contains("Void"));
}

TEST_F(ReportFlow, ARefusedPaymentReportLocksOnlyItsOwnCard)
{
    sell();
    service.inject(Fault::status("/payments/transactions/sales", 403));
    open("/report/analytics");
    EXPECT_EQ(count(reportAccessText), 1);
    EXPECT_FALSE(shows("analytics.payments.action"));
    EXPECT_TRUE(shows("analytics.categories.action") && shows("analytics.top.action"));
    EXPECT_TRUE(showsPart("Hari terbaik: tanggal ") && showsPart(" produk di bawah batas minimum"));
    EXPECT_FALSE(shows("Coba lagi"));
    EXPECT_FALSE(showsPart("…"));
}

} // namespace dg::test
