/*
 * Takes one coffee to the payment page and captures it paid, repriced, refused, unanswered and
 * offline. The fixture's constructor opens a shift, sets up the cashier controller and adds the
 * product, so the tests start from the same cart. Where a test injects its fault decides which
 * step fails: before the page opens, or at the submit.
 */
#include "base/http.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "sandbox/seed/grocery.h"
#include "screens/screen_test.h"

namespace dg::test {

class PaymentScreens : public Screens {
protected:
    PaymentScreens()
    {
        startInShop();
        await(find<RPos>()->openShift("200000"));
        await(find<CMain>()->loadShift());
        // Puts the controller in the main page's scope, so the scope has to be in force when
        // putOnce runs.
        const Route::Scope scope(Navigator::find("/main/main"));
        cashier = putOnce<CPosCashier>();
        settle();
        await(cashier->addByBarcode(sandbox::demoCoffee::barcode));
        settle();
    }

    std::shared_ptr<CPosCashier> cashier;
};

TEST_F(PaymentScreens, PaymentAndSuccess)
{
    open("/pos-cashier/payment");
    shoot();
    click("Kartu Debit");
    fill("pay.amount", "30000");
    shoot("fee");
    click("Tunai");
    click("Uang Pas");
    shoot("exact");
    fill("pay.amount", "50000");
    click("pay.submit");
    shoot("success", 1000);
}

TEST_F(PaymentScreens, PriceRaisedUnderThePage)
{
    open("/pos-cashier/payment");
    click("Tunai");
    // Fixes the amount at the old total, which no longer covers the sale once the price goes up.
    click("Uang Pas");
    // Dearer by the time the sale arrives: the service refuses it, and the page shows the new total.
    await(std::make_shared<HttpClient>()->send(
        {.method = "POST", .url = QUrl(service.origin() + "/sandbox/reprice?by=3000&times=1")}));
    click("pay.submit");
    shoot("price-raised");
}

TEST_F(PaymentScreens, MethodsFailed)
{
    service.inject(Fault::status("/pos/components/payment", 400));
    open("/pos-cashier/payment");
    shoot("failed");
}

TEST_F(PaymentScreens, OfflineSuccess)
{
    service.inject(Fault::down());
    open("/pos-cashier/payment");
    click("Tunai");
    fill("pay.amount", "25000");
    click("pay.submit");
    shoot("offline", 1000);
}

TEST_F(PaymentScreens, PriceFailed)
{
    // A discount that the downloaded catalogue does not have: the fallback cannot price the cart.
    service.shop().stores.front().catalog.discounts.push_back({"discount-new", "Diskon Baru", "fixed", 1000});
    cashier->selectDiscount(ManualDiscountModel::fromJson(
        Json{{"id", "discount-new"}, {"name", "Diskon Baru"}, {"type", "fixed"}, {"discount_amount", 1000}}));
    settle();
    open("/pos-cashier/payment");
    // Down only after the page has opened with the service's own price, so it is the submit that
    // needs the fallback.
    service.inject(Fault::down());
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    shoot("price-failed", 1000);
}

TEST_F(PaymentScreens, UnansweredAndRefusedRepeat)
{
    service.inject(Fault::hold("/transactions/create").once());
    open("/pos-cashier/payment");
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    // Starts the app again with the sale still unanswered. The new session knows no shift until it
    // is loaded.
    start();
    await(find<CMain>()->loadShift());
    settle();
    open("/pos-cashier/payment");
    shoot("unanswered");
    // The next submit repeats the same sale, and the service now refuses it as a conflict.
    service.shop().refuseRepeats = 409;
    click("pay.submit");
    shoot("disputed");
}

TEST_F(PaymentScreens, RefusedRepeatOfAHold)
{
    service.inject(Fault::hold("/transactions/create").once());
    // Spawned, since its answer is held back and awaiting it here would block the test. After the
    // wait and the release, the 409 is left for the next create request, which the payment sends.
    spawn(cashier->saveHold());
    advance(31s);
    service.release();
    service.inject(Fault::status("/transactions/create", 409).once());
    open("/pos-cashier/payment");
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    shoot("hold-refused");
}

} // namespace dg::test
