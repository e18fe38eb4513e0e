#include "core/offline/offline_lock.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "support/app_test.h"
#include "support/queued_sale.h"

namespace dg::test {

class ShiftFlow : public AppTest {
protected:
    ShiftFlow() { startInShop(); }

    void openShift(const QString& amount = "150000")
    {
        await(find<RPos>()->openShift(amount));
        await(find<CMain>()->loadShift());
        settle();
    }

    void closeWith(const QString& amount)
    {
        fill("pos.closeShift.amount", amount);
        click("pos.closeShift.submit");
        click("Tutup Kasir");
    }

    ShiftState state() const { return find<CMain>()->shiftState(); }
};

TEST_F(ShiftFlow, TheSummaryOffersTheDrawerAndClosesOnlyWithACount)
{
    openShift();
    open("/pos-cashier/summary");
    EXPECT_TRUE(shows("Rp 150.000") && shows("Uang yang seharusnya ada di laci"));
    EXPECT_EQ(textOf("pos.closeShift.amount"), "150.000");
    EXPECT_TRUE(shows("Terjual (0)") && shows("Refund (0)"));
    click("Terjual (0)");
    EXPECT_TRUE(shows("Belum ada produk terjual"));
    click("Ringkasan");

    fill("pos.closeShift.amount", "");
    click("pos.closeShift.submit");
    EXPECT_TRUE(shows("Kasir ditutup dengan kas akhir Rp 0. Lanjutkan?"));
    click("Tutup Kasir");
    EXPECT_EQ(snackBar(), "Nominal harus diisi");
    EXPECT_TRUE(service.requests("/shifts/close").empty());

    closeWith("149.500");
    EXPECT_EQ(lastRequest("/shifts/close").body, R"({"amount":"149500","pending_offline":0})");
    EXPECT_EQ(state(), ShiftState::closed);
    EXPECT_EQ(page(), "/main/main");
}

TEST_F(ShiftFlow, UnsentOfflineSalesKeepTheShiftOpen)
{
    openShift();
    service.inject(Fault::down());
    queueSale();
    service.recover();
    open("/pos-cashier/summary");
    closeWith("150000");
    EXPECT_EQ(snackBar(), OfflineLock::message(1, "menutup kasir"));
    EXPECT_TRUE(service.requests("/shifts/close").empty());
    EXPECT_EQ(state(), ShiftState::open);
    EXPECT_EQ(page(), "/pos-cashier/summary");
}

TEST_F(ShiftFlow, AFractionOfTheDrawerIsPrefilledWhole)
{
    openShift();
    service.inject(Fault::answer("/shifts/summary", R"({"status":true,"detail":{"id":"s","cash_in_hand":15000.5,
        "product_sales":[{"name":"Teh","category":"Minuman","unit":"Pcs","qty":2,"subtotal":100},
                         {"name":"Gula","qty":3,"subtotal":150}]}})"_js));
    open("/pos-cashier/summary");
    EXPECT_EQ(textOf("pos.closeShift.amount"), "15.001");
    click("Terjual (2)");
    EXPECT_TRUE(shows("5 item") && shows("Rp 250") && shows("Minuman · Pcs"));
}

TEST_F(ShiftFlow, AShiftDoesNotOpenOnAStaleCatalogue)
{
    click("tab.Kasir");
    service.inject(Fault::status("/offline/catalog", 503));
    advance(3h);
    fill("pos.openShift.amount", "50000");
    click("Buka Kasir");
    ASSERT_EQ(state(), ShiftState::open);

    await(find<RPos>()->closeShift("50000", 0));
    await(find<CMain>()->loadShift());
    advance(22h);
    const auto opened = service.requests("/shifts/open").size();
    fill("pos.openShift.amount", "50000");
    click("Buka Kasir");
    EXPECT_EQ(snackBar(), "Katalog offline lebih dari 24 jam. Perbarui katalog sebelum membuka shift.");
    EXPECT_EQ(service.requests("/shifts/open").size(), opened);
    EXPECT_EQ(state(), ShiftState::closed);
}

TEST_F(ShiftFlow, TheNextShiftsSummaryShowsItsOwnMoney)
{
    // The desktop cashier keeps one shift controller across both shifts.
    click("tab.Kasir");
    fill("pos.openShift.amount", "150000");
    click("Buka Kasir");
    press(Qt::Key_F12);
    closeWith("150000");
    ASSERT_EQ(state(), ShiftState::closed);

    fill("pos.openShift.amount", "90000");
    click("Buka Kasir");
    ASSERT_EQ(state(), ShiftState::open);
    press(Qt::Key_F12);
    EXPECT_EQ(count("Rp 90.000"), 2); // the drawer and the opening cash
    EXPECT_FALSE(shows("Rp 150.000"));
    EXPECT_EQ(textOf("pos.closeShift.amount"), "90.000");
}

TEST_F(ShiftFlow, AFailedSummaryOffersARetry)
{
    openShift();
    service.inject(Fault::status("/shifts/summary", 400).once());
    open("/pos-cashier/summary");
    EXPECT_TRUE(shows("Coba lagi"));
    click("Coba lagi");
    EXPECT_TRUE(shows("Uang yang seharusnya ada di laci"));
}

} // namespace dg::test
