/*
 * Walks through opening balances in the window: paying, voiding, adding, editing, deleting,
 * searching and the rights for each. The tests act on named widgets and then compare what the page
 * shows with the requests that reached the service. Faults injected into the service refuse a
 * request or hold its answer, and a held answer is released only after the user has moved to
 * another page. The tests count on the seeded balances, above all the unpaid one of Rp 150.000,
 * and on the next new one getting number 7.
 */
#include "support/app_test.h"

namespace dg::test {

class OpeningBalanceFlow : public AppTest {
protected:
    OpeningBalanceFlow() { startInShop(); }

    void openList() { open("/opening-balance/list"); }
    // Replaces the service's answer about permissions, so it is called before the list is opened.
    void grant(const std::vector<std::string>& permissions)
    {
        service.inject(Fault::answer("/get-my-permission", Json{{"permissions", permissions}}));
    }

    // Opens the picker from its field and takes the day by its ISO name; the choice counts once it
    // is confirmed.
    void pickDay(const QString& field, const QString& day)
    {
        click(field);
        click(day);
        click("datePicker.confirm");
    }

    // Starts from the four known buttons and drops those not on the page, so the result keeps this
    // order and can be compared as a whole list.
    QStringList actions() const
    {
        QStringList shown{"edit", "delete", "void", "pay"};
        shown.removeIf([this](const QString& name) { return !shows("opening-" + name); });
        return shown;
    }

    /// Rp 150.000, of which nothing is paid.
    const QString unpaid = "opening-card-opening-4";
};

TEST_F(OpeningBalanceFlow, ADebtIsPaidInPartAndThenVoided)
{
    openList();
    click(unpaid);
    EXPECT_EQ(actions(), (QStringList{"edit", "delete", "pay"}));

    click("opening-pay");
    EXPECT_EQ(textOf("opening-pay-amount"), "150.000");
    EXPECT_EQ(count("Tunai"), 1);
    // One rupiah above the debt is the smallest amount that must be refused.
    fill("opening-pay-amount", "150001");
    click("opening-pay-submit");
    EXPECT_TRUE(shows("Lebih dari sisa Rp 150.000."));
    fill("opening-pay-amount", "50000");
    // The second click of a double click must not pay twice, hence the single request expected
    // below.
    doubleClick("opening-pay-submit");
    ASSERT_EQ(service.requests("/payments/create").size(), 1u);
    EXPECT_EQ(lastRequest().body, R"({"amount":"50000","payment_methode":"cash","payment_date":"2026-03-20"})");
    EXPECT_EQ(textOf("opening-pay"), "Terima bayar · sisa Rp 100.000");
    // Once something is paid, the balance can no longer be edited or deleted, only voided or paid
    // further. Here 150.000 less 50.000 leaves 100.000.
    EXPECT_EQ(actions(), (QStringList{"void", "pay"}));

    // The list must show the new remainder as well, not the amount it had loaded before the
    // payment.
    click("page.back");
    EXPECT_TRUE(textOf(unpaid).endsWith("Rp 100.000"));

    click(unpaid);
    click("opening-void");
    // Typed with blanks around it and looked for without them.
    fill("opening-void-reason", " Salah catat ");
    click("opening-void-confirm");
    EXPECT_TRUE(shows("Salah catat"));
    // A voided balance takes no further action, not even a payment.
    EXPECT_EQ(actions(), QStringList());
}

TEST_F(OpeningBalanceFlow, TheFormShowsEachRefusalUnderItsFieldAndSendsOnce)
{
    openList();
    click("opening-tab-payable");
    click("opening-add");
    click("opening-form-save");
    // Both empty fields are reported at once, not one at each try.
    EXPECT_TRUE(shows("Supplier wajib dipilih.") && shows("Jumlah wajib diisi."));

    click("opening-form-contact");
    click("Grosir Tirta Lestari");
    // Sixteen digits are typed and the field keeps the first fifteen.
    fill("opening-form-amount", "1234567890123456");
    EXPECT_EQ(textOf("opening-form-amount"), "123.456.789.012.345");
    fill("opening-form-old-ref", "F-1");
    // Refuses one save with an error for each of two fields; once() lets the next save through to
    // the service.
    service.inject(
        Fault::answer("/create", {R"({"errors":{"amount":["Terlalu besar."],"old_ref":["Sudah ada."]}})"_js, 422})
            .once());
    click("opening-form-save");
    EXPECT_TRUE(shows("Terlalu besar.") && shows("Sudah ada."));
    // A refusal must leave what was typed in place, since the second save below sends it again.
    EXPECT_EQ(textOf("opening-form-old-ref"), "F-1");

    fill("opening-form-amount", "25000");
    // Changing a field clears its own error only; the other refusal stands until its field changes
    // or the form is saved again.
    EXPECT_FALSE(shows("Terlalu besar."));
    EXPECT_TRUE(shows("Sudah ada."));
    doubleClick("opening-form-save");
    // The refused save and one from the double click make two.
    EXPECT_EQ(service.requests("/create").size(), 2u);
    EXPECT_TRUE(textOf("opening-card-opening-7").contains("Nota lama F-1"));
}

TEST_F(OpeningBalanceFlow, ADueDateBeforeTheBillDateBlocksTheSave)
{
    const QString conflict = "Jatuh tempo tidak boleh sebelum tanggal bon.";
    open("/opening-balance/form");
    click("opening-form-contact");
    click("Agus Hermawan");
    fill("opening-form-amount", "1000");
    pickDay("opening-form-date", "2026-03-05");
    // The same day for both is allowed; the conflict begins with a due date one day earlier.
    pickDay("opening-form-due", "2026-03-05");
    EXPECT_FALSE(shows(conflict));

    click("Kosongkan");
    // No day was picked anew, yet the due date now counts as earlier: clearing a date must run the
    // check again just as picking one does.
    EXPECT_TRUE(shows(conflict));
    click("opening-form-save");
    // The form itself stops the save, so the service is not asked.
    EXPECT_TRUE(service.requests("/create").empty());
}

TEST_F(OpeningBalanceFlow, EditingAndDeletingReachTheListAndLookingDoesNot)
{
    openList();
    click(unpaid);
    click("page.back");
    // Coming back without a change loads nothing: the last request is still the one for the detail
    // page.
    EXPECT_TRUE(lastRequest().path.contains("/detail/"));

    click(unpaid);
    click("opening-edit");
    fill("opening-form-amount", "160000");
    click("opening-form-save");
    // The whole record is sent although only the amount was changed, so the other fields must
    // survive the trip through the form.
    EXPECT_EQ(lastRequest("/update/").json(), R"({"contact_id":"customer-1","amount":"160000","date":"2025-12-30",
        "due_date":"2026-03-30","old_ref":"B-118"})"_js);
    click("opening-delete");
    // The question quotes the amount just saved, so the detail page has taken over the edit.
    EXPECT_TRUE(shows("SA-0004 untuk Budi Santoso sebesar Rp 160.000 akan dihapus."));
    click("opening-delete-confirm");
    EXPECT_EQ(page(), "/opening-balance/list");
    EXPECT_FALSE(shows(unpaid));
}

TEST_F(OpeningBalanceFlow, ALateDeleteClosesNoOtherPage)
{
    openList();
    click(unpaid);
    // The answer to the delete waits until another balance is open.
    service.inject(Fault::hold("/delete/"));
    click("opening-delete");
    click("opening-delete-confirm");
    // While the delete is under way the balance must not take a payment.
    EXPECT_FALSE(isEnabled("opening-pay"));
    click("page.back");
    click("opening-card-opening-3");
    service.release();
    settle();
    // A finished delete closes its own page. Here that page is already gone, so SA-0003 must stay
    // open, while the list below still has to lose the deleted row.
    EXPECT_TRUE(shows("SA-0003"));
    click("page.back");
    EXPECT_FALSE(shows(unpaid));
}

TEST_F(OpeningBalanceFlow, ASaveThatEndsAfterTheFormWasLeftReachesTheList)
{
    openList();
    click("opening-add");
    click("opening-form-contact");
    click("Agus Hermawan");
    fill("opening-form-amount", "2000");
    service.inject(Fault::hold("/create"));
    click("opening-form-save");
    // Saving takes the focus out of the amount field.
    EXPECT_NE(focused(), "opening-form-amount");
    click("page.back");
    // The new card appears only once the service has answered, not on the strength of the tap.
    EXPECT_FALSE(shows("opening-card-opening-7"));
    service.release();
    settle();
    EXPECT_TRUE(shows("opening-card-opening-7"));
}

TEST_F(OpeningBalanceFlow, AFilterSearchesForWhatStandsInTheField)
{
    openList();
    fill("opening-search", "Budi");
    // Pulling the list down by 200 pixels asks for it again, with the text that stands in the
    // field.
    drag(unpaid, {0, 200});
    EXPECT_EQ(lastRequest("/opening-balances").query["search"], "Budi");
    fill("opening-search", "Agus");
    // The filter is clicked right after typing, and must send Agus and not the Budi of the last
    // request.
    click("opening-status-paid");
    EXPECT_EQ(lastRequest("/opening-balances").query["search"], "Agus");
}

TEST_F(OpeningBalanceFlow, ReceivablesNeverStandUnderThePayablesHeading)
{
    openList();
    service.inject(Fault::hold("/opening-balances"));
    click("opening-tab-payable");
    // The old rows and their total must go as soon as the tab changes, before the answer for
    // payables arrives.
    EXPECT_FALSE(shows(unpaid));
    EXPECT_EQ(textOf("opening-summary-due"), "Rp 0");

    service.recover();
    settle();
    EXPECT_EQ(textOf("opening-summary-due"), "Rp 3.775.000");

    service.inject(Fault::status("/opening-balances", 500));
    click("opening-status-paid");
    EXPECT_TRUE(shows("Coba lagi"));
    // A failed load must not leave the total of the load before it, Rp 3.775.000, under the new
    // filter.
    EXPECT_EQ(textOf("opening-summary-due"), "Rp 0");
}

TEST_F(OpeningBalanceFlow, TheRightsDecideWhatIsOffered)
{
    grant({"opening_balance_create"});
    openList();
    EXPECT_TRUE(shows("opening-no-access") && shows("opening-add"));
    // Without the right to view, the list is not even asked for, though adding is still offered.
    EXPECT_TRUE(service.requests("/opening-balances").empty());

    grant({"opening_balance_view", "opening_balance_payment"});
    openList();
    EXPECT_FALSE(shows("opening-add"));
    click(unpaid);
    // Viewing and paying are granted, so editing, deleting and voiding stay away even though the
    // balance itself would allow some of them.
    EXPECT_EQ(actions(), QStringList{"pay"});
}

} // namespace dg::test
