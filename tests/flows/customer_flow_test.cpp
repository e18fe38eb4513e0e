/*
 * Drives the customer pages through the app's own widgets against the sandbox service, from typed
 * input to request body, page and snack bar. The fixture opens the customer list before each test,
 * and the tests that add a customer share one filled form. The service's answer decides whether a
 * customer is sent, kept on the device or refused, and reading the pending customers of the store
 * tells the last two apart.
 */
#include "core/offline/offline_catalog.h"
#include "repository/r_pos/r_pos.h"
#include "support/app_test.h"

namespace dg::test {

class CustomerFlow : public AppTest {
protected:
    CustomerFlow()
    {
        startInShop();
        open("/customer/list");
    }

    void fillCustomer(const QString& phone = "628123456789")
    {
        click("Tambah pelanggan");
        fill("customerAdd.name", "Ratna Dewi");
        fill("customerAdd.phone", phone);
    }

    std::vector<Json> onDevice() { return await(find<OfflineCatalog>()->pendingCustomers("store-1")); }
};

TEST_F(CustomerFlow, ANewCustomerIsCheckedSentOnceAndListed)
{
    fillCustomer();
    // Fifteen digits are one short of the sixteen a NIK needs and the address has no domain, so
    // both messages appear together.
    fill("customerAdd.nik", "123456789012345");
    fill("customerAdd.email", "ratna@");
    click("customerAdd.save");
    EXPECT_TRUE(shows("NIK harus 16 digit") && shows("Format email salah"));

    // Both fields are optional: the empty one and the blank one pass the check and are left out of
    // the body.
    fill("customerAdd.nik", "");
    fill("customerAdd.email", "  ");
    click("Wanita");
    doubleClick("customerAdd.save");
    ASSERT_EQ(service.requests("/customers/create").size(), 1u);
    EXPECT_EQ(lastRequest("/create").body, R"({"name":"Ratna Dewi","gender":"wanita","phone":"628123456789"})");
    EXPECT_EQ(page(), "/customer/list");
    EXPECT_TRUE(shows("Ratna Dewi"));
}

TEST_F(CustomerFlow, DuringAnOutageTheCustomerIsKeptForTheCashier)
{
    fillCustomer();
    fill("customerAdd.email", "ratna@contoh.test");
    service.inject(Fault::status("", 503));
    click("customerAdd.save");
    EXPECT_EQ(snackBar(), "Pelanggan disimpan di HP dan dikirim saat server kembali.");
    EXPECT_EQ(page(), "/customer/list");

    const auto kept = onDevice();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["phone"], "628123456789");
    EXPECT_EQ(kept[0]["email"], "ratna@contoh.test");
    // The cashier's search has to return the kept customer under the id it has on the device.
    const auto offered = await(find<RPos>()->getCustomers({.name = "Ratna"}));
    EXPECT_EQ(offered.customers->at(0).id, asText(kept[0]["id"]));
}

TEST_F(CustomerFlow, ARefusedCustomerIsNotKept)
{
    // The number already belongs to a customer of this store, so the service refuses and the form
    // stays open with its text.
    fillCustomer(service.shop().stores.front().customers.back().phone);
    click("customerAdd.save");
    EXPECT_EQ(snackBar(), "No ponsel sudah dipakai pelanggan lain.");
    EXPECT_EQ(textOf("customerAdd.name"), "Ratna Dewi");
    EXPECT_TRUE(onDevice().empty());
}

TEST_F(CustomerFlow, ALateAnswerLeavesTheListOpenAndReloadsIt)
{
    fillCustomer();
    service.inject(Fault::hold("/create"));
    click("customerAdd.save");
    // Going back before release() means that the answer arrives after the form has closed.
    click("page.back");
    EXPECT_FALSE(shows("Ratna Dewi"));
    service.release();
    settle();
    EXPECT_EQ(page(), "/customer/list");
    EXPECT_TRUE(shows("Ratna Dewi"));
}

TEST_F(CustomerFlow, ACustomerWithAnEmptyIdOpensNothing)
{
    service.inject(Fault::answer("/crm/customers", R"({"totalRows":1,"customers":[{"id":"","name":"Tanpa Id"}]})"_js));
    fill("customer.search", "Tanpa\n");
    click("Tanpa Id");
    EXPECT_FALSE(shows("Bon lama (saldo awal)"));
}

TEST_F(CustomerFlow, ACustomerLeadsToTheirOwnOldDebts)
{
    click("Budi Santoso");
    click("Bon lama (saldo awal)");
    EXPECT_TRUE(shows("Bon lama · Budi Santoso"));
    EXPECT_FALSE(shows("opening-tab-payable"));
    EXPECT_EQ(textOf("opening-summary-due"), "Rp 150.000");

    click("opening-add");
    click("opening-form-contact");
    EXPECT_EQ(textOf("opening-form-contact"), "Budi Santoso · 6281200002001");
}

} // namespace dg::test
