/*
 * Covers pay slips and salary advances. Answers are injected to leave out fields, to fail once or
 * to arrive late, and the tests then check the texts shown and the requests sent. chooseAction()
 * relies on a single action button being on the page.
 */
#include "support/app_test.h"

namespace dg::test {

class SalaryFlow : public AppTest {
protected:
    SalaryFlow() { startInShop(); }

    void chooseAction(const QString& action)
    {
        click("Aksi kasbon");
        click(action);
    }
};

TEST_F(SalaryFlow, ASlipOpensAfterARetryAndFillsInWhatIsMissing)
{
    open("/salary/list");
    service.inject(Fault::answer("/detail/", R"({"detail":{"status":"draft",
        "tunjangan_list":[{"name":"Uang makan","qty":20,"amount":15,"subtotal":300},{"amount":7}]}})"_js));
    // The failure comes first and only once, so the retry gets the incomplete slip set up before
    // it.
    service.inject(Fault::status("/detail/", 500).once());
    click("Januari 2025");
    click("Coba lagi");

    EXPECT_TRUE(lastRequest().path.endsWith("/detail/14"));
    const QString slip = texts().join(" | ");
    // The first allowance gives "Uang makan x20" with its subtotal of 300; the second has only an
    // amount, so its name becomes "-" and 7 is shown. A missing total reads as Rp 0.
    for (const char* part : {"Status | draft", "- Hari", "Uang makan x20 | Rp 300 | - | Rp 7", "Total Gaji | Rp 0"})
        EXPECT_TRUE(slip.contains(part)) << part;
}

TEST_F(SalaryFlow, OnlyAPendingAdvanceCanBeChangedOrDeleted)
{
    open("/salary/kasbon");
    EXPECT_EQ(count("Aksi kasbon"), 1);
    chooseAction("Ubah");
    EXPECT_EQ(textOf("kasbon.amount"), "150000");
    fill("kasbon.amount", "0");
    click("kasbon.save");
    EXPECT_TRUE(shows("Nominal harus lebih dari 0."));
    fill("kasbon.amount", "175000");
    doubleClick("kasbon.save");
    ASSERT_EQ(service.requests("/update/").size(), 1u);
    // The unchanged subject and detail are sent along with the new amount.
    EXPECT_EQ(lastRequest("/update/").body,
              R"({"amount":175000,"subject":"Servis motor","detail":"Ganti ban belakang"})");

    chooseAction("Hapus");
    // Escape only closes the question; the advance must still be listed with its new amount.
    press(Qt::Key_Escape);
    EXPECT_TRUE(showsPart("Rp 175.000"));
    chooseAction("Hapus");
    click("Hapus");
    EXPECT_FALSE(shows("Servis motor"));
}

TEST_F(SalaryFlow, ALateSaveLeavesTheNextDialogAlone)
{
    open("/salary/kasbon");
    click("Ajukan kasbon");
    fill("kasbon.amount", "50000");
    fill("kasbon.subject", "Obat");
    // Holds the answer to the new advance until its dialog has been cancelled and the edit dialog
    // of another one is open.
    service.inject(Fault::hold("/store"));
    click("kasbon.save");
    click("Batal");
    chooseAction("Ubah");
    service.release();
    settle();

    EXPECT_EQ(textOf("kasbon.subject"), "Servis motor");
    click("kasbon.save");
    // The late answer must neither close nor refill the open dialog: saving it updates kasbon-3
    // and stores nothing twice.
    EXPECT_EQ(service.requests("/kasbon/store").size(), 1u);
    EXPECT_EQ(service.requests("/update/kasbon-3").size(), 1u);
}

} // namespace dg::test
