/*
 * Checks the cash book on the finance tab: adding an entry, listing, filtering and reloading. The
 * fixture enters the shop and opens the tab, so a test begins with the list on screen. Entries go
 * through one helper that fills the sheet without saving it, and the tests then count or inspect
 * the requests the sandbox service received.
 */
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

    // Grouped as it is typed, so that an amount a hundred times too large is seen before it is saved.
    fillEntry("18446744073709551617");
    // Of the twenty digits typed, the first fifteen stay, grouped in threes.
    EXPECT_EQ(textOf("financeAdd.amount"), "184.467.440.737.095");
    EXPECT_EQ(saves(), 0u);

    fill("financeAdd.amount", "12.5a00");
    // Dots and letters are dropped as the text goes in: "12.5a00" leaves 12500, which is shown as
    // 12.500 and sent as the plain number.
    EXPECT_EQ(textOf("financeAdd.amount"), "12.500");
    doubleClick("financeAdd.save");
    ASSERT_EQ(saves(), 1u);
    EXPECT_EQ(lastRequest("/create").json(), R"({"ref_no":"","name":"Beli lakban","type":"expense","date":"2026-03-20",
        "category":{"id":"finance-1"},"integrate_shift_register":"yes","payment_methode":"payment-cash","detail":"",
        "nominal":12500})"_js);
    EXPECT_TRUE(shows("-Rp 12.500"));
}

TEST_F(FinanceFlow, ALateAnswerLeavesTheNextSheetOpenAndReloadsTheList)
{
    click("Tambah catatan");
    fillEntry("25.000,50");
    // The comma is dropped like the dots, so "25.000,50" becomes 2500050 and not twenty-five
    // thousand.
    EXPECT_EQ(textOf("financeAdd.amount"), "2.500.050");
    service.inject(Fault::hold("/create"));
    click("financeAdd.save");
    press(Qt::Key_Escape);
    click("Tambah catatan");
    EXPECT_EQ(textOf("financeAdd.name"), "");
    fill("financeAdd.name", "Kedua");

    const auto lists = [this] {
        // Counting GET requests alone keeps the held save from being taken for a load of the list.
        return std::ranges::count(service.requests("/cash-int-out"), QByteArray("GET"), &sandbox::Request::method);
    };
    const auto before = lists();
    service.release();
    settle();
    EXPECT_EQ(textOf("financeAdd.name"), "Kedua");
    EXPECT_EQ(lists(), before + 1);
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

TEST_F(FinanceFlow, AnEntryWithoutAnAmountShowsItsSignAndADash)
{
    // Tampering starts after the tab was opened, so the click on "Semua" is needed to ask for the
    // list again. Matching the end of the path leaves answers to the create request as they are.
    service.tamper = [](const sandbox::Request& request, sandbox::Response& response) {
        if (request.path.endsWith("/cash-int-out")) {
            Json json = *tryParseJson(response.body);
            json["data"][0]["type"] = "cash_int";
            json["data"][1]["type"] = "expense";
            for (const int row : {0, 1})
                json["data"][row].erase("amount");
            response.body = dumpJson(json);
        }
    };
    click("Semua");
    EXPECT_TRUE(shows("+-"));
    EXPECT_TRUE(shows("--"));
}

TEST_F(FinanceFlow, AFilterSearchesForWhatStandsInTheFieldAndTheTabKeepsItsList)
{
    const auto lists = [this] { return service.requests("/cash-int-out").size(); };
    std::size_t asked = lists();
    fill("finance.search", " kardus ");
    EXPECT_EQ(lists(), asked);
    type("\n");
    EXPECT_EQ(lastRequest().query["name"], "kardus");
    fill("finance.search", "bensin");
    // The filter sends "bensin" although it was never submitted with Enter.
    click("Pemasukan");
    EXPECT_EQ(lastRequest().query["name"], "bensin");
    EXPECT_EQ(lastRequest().query["type"], "cash_int");
    fill("finance.search", "  ");
    click("Pengeluaran");
    EXPECT_FALSE(lastRequest().query.contains("name"));
    fill("finance.search", "kardus");
    click("Pemasukan");
    ASSERT_TRUE(shows("+Rp 42.000"));
    fill("finance.search", "bensin");
    asked = lists();
    // Pulling the list down by 200 pixels reloads it once, again with the text now in the field
    // and not the one that produced the list.
    drag("+Rp 42.000", {0, 200});
    ASSERT_EQ(lists(), asked + 1);
    EXPECT_EQ(lastRequest().query["name"], "bensin");
    fill("finance.search", "kardus");
    click("Pemasukan");

    const auto loads = service.requests("/cash-int-out").size();
    click("tab.Lainnya");
    click("tab.Keuangan");
    // Coming back to the tab shows the list it had and asks for nothing.
    EXPECT_EQ(service.requests("/cash-int-out").size(), loads);
    EXPECT_TRUE(shows("+Rp 42.000"));
}

} // namespace dg::test
