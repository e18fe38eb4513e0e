/*
 * Drives the cashier desk with an open shift, from an empty cart to held orders, failed prices and
 * a narrow window. The first fixture opens the shift and moves to the cashier tab, and its scan
 * fills the cart by barcode. A second fixture builds on it to lose the answer to a hold, so that
 * its tests pay for an order the app has had no word of. Steps within a test share one cart, so
 * their order matters.
 */
#include "core/network/connectivity_guard.h"
#include "core/offline/sync_worker.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "sandbox/shop.h"
#include "screens/screen_test.h"

namespace dg::test {

class CashierScreens : public Screens {
protected:
    // The shift is opened through the repository, so the session learns of it only from loadShift.
    // The tab is switched after that, with the shift already known.
    void openCashier()
    {
        startInShop();
        await(find<RPos>()->openShift("100000"));
        const auto session = find<CMain>();
        await(session->loadShift());
        session->tabIndex = 2;
        settle();
    }

    // Enters the barcode of the first variation with this product name in the first store. An
    // unknown name enters nothing and fails nothing, so a misspelt one shows only as a missing
    // line.
    void scan(const QString& product)
    {
        for (const auto& variation : service.shop().stores.front().catalog.variations)
            if (variation.productName == product) {
                fill("posDesk.search", variation.barcode);
                press(Qt::Key_Return);
                return;
            }
    }
};

TEST_F(CashierScreens, Desk)
{
    openCashier();
    shoot("empty");
    scan("Kopi Bubuk Lereng Asri 165 g");
    scan("Korek Api Gas");
    scan("Korek Api Gas");
    // This product has several variations, so it reaches the cart only once a size is chosen.
    click("Air Mineral Tirta Embun");
    click("600 ml");
    shoot("cart");
    shootLargerText("cart");
    click("Pakai Voucher");
    fill("checkout.entry", "HEMAT5");
    click("checkout.apply");
    advance(1s);
    shoot("voucher-set");
    click("Hapus voucher");
    click("Beras Pulen Sawah Asri");
    shootAsIs("variations");
    press(Qt::Key_Escape);
    press(Qt::Key_F1);
    shootAsIs("help");
    press(Qt::Key_Escape);
    press(Qt::Key_F3);
    shootAsIs("customer");
    press(Qt::Key_Escape);
    service.inject(Fault::hold("/components/customers"));
    press(Qt::Key_F3);
    shootAsIs("customer-loading");
    service.recover();
    service.release();
    press(Qt::Key_Escape);
    click("posDesk.costs");
    shootAsIs("costs");
    press(Qt::Key_Escape);
    press(Qt::Key_F7);
    shootAsIs("discounts");
    click("Diskon Langganan");
    shootAsIs("discounted");
    click("Pakai Voucher");
    shootAsIs("voucher");
    press(Qt::Key_Escape);
    press(Qt::Key_F10);
    shootAsIs("orders");
}

TEST_F(CashierScreens, HeldOrdersAndSearch)
{
    openCashier();
    scan("Kopi Bubuk Lereng Asri 165 g");
    scan("Korek Api Gas");
    click("posDesk.hold");
    click("Lanjutkan");
    advance(5s);
    shootAsIs("held");
    press(Qt::Key_F10);
    shootAsIs("held-orders");
    open("/pos-cashier/list-order");
    shoot();
    click("HOLD-0001");
    shoot();
    click("orderDetail.continue");
    shootAsIs("resumed");
    Navigator::routes().front()->closeAbove();
    settle();
    open("/pos-cashier/search");
    shoot("start");
    fill("posSearch.field", "kopi");
    shoot();
}

/// A service that answers a hold without the order, after the hold's own answer was lost.
class HeldWithoutAnswerScreens : public CashierScreens {
protected:
    // once() holds back just the first request. The 31 seconds outlast the app's wait for it, and
    // the last 5 leave time for what follows the release.
    void holdUnanswered()
    {
        openCashier();
        service.shop().holdAnswers.namesOrder = false;
        scan("Kopi Bubuk Lereng Asri 165 g");
        scan("Korek Api Gas");
        service.inject(Fault::hold("/transactions/create").once());
        click("posDesk.hold");
        click("Lanjutkan");
        advance(31s);
        service.release();
        advance(5s);
    }

    void pay()
    {
        press(Qt::Key_F9);
        click("Tunai");
        fill("pay.amount", "100000");
        click("pay.submit");
    }
};

TEST_F(HeldWithoutAnswerScreens, KeptAsOrder)
{
    holdUnanswered();
    pay();
    shoot("kept-as-order");
}

TEST_F(HeldWithoutAnswerScreens, QueueWithAnOpenOrder)
{
    holdUnanswered();
    // Paid while the service is down, so the sale is queued. Connectivity is refreshed before the
    // sync, which would otherwise start from the old, offline state.
    service.inject(Fault::down());
    pay();
    service.recover();
    await(find<ConnectivityGuard>()->refresh());
    await(find<SyncWorker>()->runSync());
    Navigator::routes().front()->closeAbove();
    open("/offline/queue");
    shoot("open-order");
}

TEST_F(CashierScreens, DeskPriceFailed)
{
    openCashier();
    // A 422 is a refusal from a service that can be reached, unlike a lost connection, and leaves
    // the scanned line without a price.
    service.inject(Fault::answer("/discounts/preview", {{{"message", "Produk tidak tersedia di toko ini."}}, 422}));
    scan("Korek Api Gas");
    shootAsIs("priceless");
}

TEST_F(CashierScreens, Phone)
{
    openCashier();
    scan("Kopi Bubuk Lereng Asri 165 g");
    // scan takes the first variation, here the 600 ml one tapped below, so no size has to be
    // chosen.
    scan("Air Mineral Tirta Embun");
    // Narrowed only after scanning, which types into the desk's search field. The cart is then
    // reached through a button that counts its two lines.
    resize(400);
    click("2 item");
    shootAsIs("cart");
    shootAsIsLargerText("cart");
    click("Air Mineral Tirta Embun 600 ml");
    shootAsIs("editor");
    press(Qt::Key_Escape);
    click("pos.clear");
    shootAsIs("clear");
}

} // namespace dg::test
