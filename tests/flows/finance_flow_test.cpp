#include "support/app_test.h"

namespace dg::test {

class FinanceFlow : public AppTest {
protected:
    FinanceFlow()
    {
        startInShop();
        click("tab.Keuangan");
    }

    void fillEntry(const QString& amount)
    {
        fill("financeAdd.name", " Beli lakban ");
        fill("financeAdd.amount", amount);
        click("financeAdd.category");
        click("Operasional");
        click("financeAdd.payment");
        click("Tunai");
    }

    std::size_t saves() const { return service.requests("/cash-int-out/create").size(); }
};

TEST_F(FinanceFlow, AnEntryIsCheckedSentOnceAndListed)
{
    click("Tambah catatan");
    click("financeAdd.save");
    for (const char* field : {"Nama transaksi", "Nominal", "Kategori", "Metode pembayaran"})
        EXPECT_TRUE(shows(field + QString(" tidak boleh kosong."))) << field;

    fillEntry("18446744073709551617");
    click("financeAdd.save");
    EXPECT_TRUE(shows("Nominal terlalu besar."));
    EXPECT_EQ(saves(), 0u);

    fill("financeAdd.amount", "12.5a00");
    doubleClick("financeAdd.save");
    ASSERT_EQ(saves(), 1u);
    EXPECT_EQ(lastRequest("/create").json(), R"({"ref_no":"","name":"Beli lakban","type":"expense","date":"2026-03-20",
        "category":{"id":"finance-1"},"integrate_shift_register":"yes","payment_methode":"payment-cash","detail":"",
        "nominal":12500})"_js);
    EXPECT_TRUE(shows("-Rp 12.500"));
}

TEST_F(FinanceFlow, ALateAnswerLeavesTheNextSheetOpen)
{
    click("Tambah catatan");
    fillEntry("5000");
    service.inject(Fault::hold("/create"));
    click("financeAdd.save");
    press(Qt::Key_Escape);
    click("Tambah catatan");
    EXPECT_EQ(textOf("financeAdd.name"), "");
    fill("financeAdd.name", "Kedua");

    service.release();
    settle();
    EXPECT_EQ(textOf("financeAdd.name"), "Kedua");
}

TEST_F(FinanceFlow, PaymentMethodsThatFailedToLoadCanBeAskedAgain)
{
    service.inject(Fault::status("/components/payments", 500).once());
    click("Tambah catatan");
    EXPECT_FALSE(shows("financeAdd.payment"));
    click("Coba lagi");
    fillEntry("5000");
    click("financeAdd.save");
    EXPECT_EQ(saves(), 1u);
}

TEST_F(FinanceFlow, OnlyASubmittedSearchIsSentAndTheTabKeepsItsList)
{
    fill("finance.search", " kardus \n");
    fill("finance.search", "bensin");
    click("Pemasukan");
    EXPECT_EQ(lastRequest().query["name"], "kardus");
    EXPECT_EQ(lastRequest().query["type"], "cash_int");

    const auto loads = service.requests("/cash-int-out").size();
    click("tab.Lainnya");
    click("tab.Keuangan");
    EXPECT_EQ(service.requests("/cash-int-out").size(), loads);
    EXPECT_TRUE(shows("+Rp 42.000"));
}

} // namespace dg::test
