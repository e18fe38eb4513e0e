/*
 * Runs the cashier's desk as a whole, with keys, scans and clicks on one side and the sandboxed
 * service on the other. CashierFlow opens a shift and the desk; the fixtures derived from it add a
 * hold whose answer is lost, a service that does not name the order, and an order that the sync
 * cannot remove. Tests inject a fault, act, and then compare three views: the page, the cashier's
 * controller and the requests or order history at the service. A restart is a call of start(),
 * after which openCashier() has to run again before the desk can be used.
 */
#include "core/database/offline_db.h"
#include "core/network/connectivity_guard.h"
#include "core/offline/sync_worker.h"
#include "core/utils/formatter.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/dialog/d_edit_cart.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/shop.h"
#include "support/app_test.h"
#include "ui/scroll.h"

namespace dg::test {

using namespace std::chrono_literals;

class CashierFlow : public AppTest {
protected:
    CashierFlow()
    {
        startInShop();
        // The shift is opened at the repository, without the page for it. openCashier() then loads
        // it into the session, so this has to come first.
        await(find<RPos>()->openShift("100000"));
        openCashier();
    }

    void openCashier()
    {
        const auto session = find<CMain>();
        // The shift is awaited before the tab is clicked, so that the desk opens with it already
        // in the session.
        await(session->loadShift());
        click("tab.Kasir");
    }

    // Looked up on every call, so that after start() a test gets the controller of the new run.
    // One kept in a variable from before belongs to the run that ended.
    std::shared_ptr<CPosCashier> cashier() const { return findController<CPosCashier>(); }

    // Takes the first variation with this product name, even where its barcode is empty. An
    // unknown name gives a null string.
    QString barcodeOf(const QString& product)
    {
        for (const auto& variation : service.shop().stores.front().catalog.variations)
            if (variation.productName == product)
                return variation.barcode;
        return {};
    }

    void scan(const QString& product)
    {
        // Acts as a scanner does: the code arrives as typed text and Enter ends it. press() is
        // used and not pressNow(), so the line can be checked right after.
        fill("posDesk.search", barcodeOf(product));
        press(Qt::Key_Return);
    }

    QStringList cartNames() const
    {
        QStringList names;
        for (const EnPosCart& line : cashier()->cart())
            names << line.product.name.orEmpty();
        return names;
    }

    static constexpr auto coffee = "Kopi Bubuk Lereng Asri 165 g";
    static constexpr auto lighter = "Korek Api Gas";
};

TEST_F(CashierFlow, AScanAddsALineAndEmptiesTheField)
{
    scan(coffee);
    EXPECT_EQ(cartNames(), QStringList{coffee});
    EXPECT_EQ(textOf("posDesk.search"), "");
    EXPECT_TRUE(showsPart("Harga: Rp 23.500"));
    EXPECT_TRUE(isEnabled("posDesk.process"));

    scan(lighter);
    // Ctrl+Delete takes off the lighter, the line scanned last, and leaves the coffee.
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(cartNames(), QStringList{coffee});

    // A held F9 opens one payment page.
    pressNow(Qt::Key_F9);
    // The third argument marks a key repeat. Nothing settles between the three presses, so the
    // repeats arrive while the first is still being handled; two routes at the end are the main
    // page and one payment page.
    pressNow(Qt::Key_F9, {}, true);
    pressNow(Qt::Key_F9, {}, true);
    settle();
    EXPECT_EQ(page(), PosCashierRoute::payment);
    EXPECT_EQ(Navigator::routes().size(), 2u);
}

TEST_F(CashierFlow, AScannedLineIsBroughtIntoView)
{
    // Climbs from the line's quantity field to the nearest scroll view and maps the field into its
    // coordinates. The field has to lie wholly inside the view; one that is cut at the edge does
    // not count.
    const auto inView = [this](const EnPosCart& line) {
        QWidget* field = control("deskLine.qty." + line.id);
        const ui::ScrollView* view = nullptr;
        for (QWidget* above = field->parentWidget(); !view && above; above = above->parentWidget())
            view = dynamic_cast<ui::ScrollView*>(above);
        const QRect shown(field->mapTo(view, QPoint()), field->size());
        return view->rect().contains(shown);
    };
    QStringList scanned;
    // Scans up to nine different products so that the cart outgrows its view. A second variation
    // of a product is passed over, because barcodeOf() would give the first one's code again: the
    // quantity would rise, and the cart would have fewer lines than names scanned.
    for (const auto& variation : service.shop().stores.front().catalog.variations)
        if (!variation.barcode.isEmpty() && !scanned.contains(variation.productName) && scanned.size() < 9) {
            scanned << variation.productName;
            scan(variation.productName);
            ASSERT_EQ(cashier()->cart().size(), std::size_t(scanned.size()));
            EXPECT_TRUE(inView(cashier()->cart().back())) << scanned.size();
        }
    // Without this the last check would prove nothing, as a first line that never left the view
    // needs no scrolling back.
    ASSERT_FALSE(inView(cashier()->cart().front()));
    // Scanned again, the first line is raised where it stands, and shown there.
    scan(scanned.front());
    EXPECT_TRUE(inView(cashier()->cart().front()));
}

TEST_F(CashierFlow, ScansThatOverlapAreAddedInTheirOrder)
{
    // Both lookups are held, so the second scan starts while the first has no answer. The field
    // must be empty straight after Enter, or the second code would be typed onto the first.
    service.inject(Fault::hold("/components/barcode"));
    fill("posDesk.search", barcodeOf(coffee));
    pressNow(Qt::Key_Return);
    typeNow(barcodeOf(lighter));
    pressNow(Qt::Key_Return);
    EXPECT_EQ(textOf("posDesk.search"), "");
    settle();
    // Both requests are out before either is answered, so the order of the cart has to come from
    // the order of the scans.
    EXPECT_EQ(service.requests("/components/barcode").size(), 2u);
    service.release();
    settle();
    EXPECT_EQ(cartNames(), (QStringList{coffee, lighter}));
}

TEST_F(CashierFlow, EnterTakesOnlyARowOfItsOwnSearch)
{
    // The desk has asked for products before the test begins, so only the difference from this
    // count is compared.
    const auto asked = service.requests("/components/products").size();
    service.inject(Fault::hold("/components/products"));
    fill("posDesk.search", "Korek");
    press(Qt::Key_Return);
    // The rows come six seconds after Enter, too late for it to take one. The same search below,
    // answered promptly, does add the lighter.
    advance(6s);
    service.release();
    settle();
    EXPECT_TRUE(cashier()->cart().empty());
    // Enter waited for the search that the typing had started, and did not ask again.
    EXPECT_EQ(service.requests("/components/products").size(), asked + 1);

    fill("posDesk.search", "Korek");
    press(Qt::Key_Return);
    EXPECT_EQ(cartNames(), QStringList{lighter});
    EXPECT_EQ(cashier()->keyword(), "");
}

TEST_F(CashierFlow, FunctionKeysAreSilentUnderASheet)
{
    scan(coffee);
    press(Qt::Key_F3);
    EXPECT_TRUE(shows("Pilih pelanggan"));
    // F1 must do nothing while the customer sheet is open; the same key works again once Escape
    // has closed it.
    press(Qt::Key_F1);
    EXPECT_FALSE(shows("Pintasan Keyboard"));
    press(Qt::Key_Escape);
    press(Qt::Key_F1);
    EXPECT_TRUE(shows("Pintasan Keyboard"));
}

TEST_F(CashierFlow, AResizeKeepsTheCartAndTheSearch)
{
    scan(coffee);
    fill("posDesk.search", "Kopi");
    settle();
    ASSERT_EQ(cashier()->keyword(), "Kopi");

    // 599 and 600 lie on either side of a layout change: the narrower one sums the cart up as "1
    // item", the wider one shows it under "Keranjang (1)". Cart and keyword belong to the
    // controller and have to outlast every switch.
    resize(599);
    EXPECT_TRUE(shows("pos.search") && showsPart("Kopi") && showsPart("1 item"));
    resize(600);
    EXPECT_TRUE(shows("Keranjang (1)") && showsPart("Kopi"));
    resize(1024);
    EXPECT_EQ(textOf("posDesk.search"), "Kopi");
    EXPECT_EQ(cartNames(), QStringList{coffee});
}

TEST_F(CashierFlow, ACartComesBackAfterARestart)
{
    // A store with a tax that the cashier may turn off, so that its switch is there to click.
    service.shop().stores.front().catalog.settings.tax = {.on = true, .percent = 11};
    // The fixture has already started the app with the old settings, so it starts again to take up
    // the tax.
    start();
    openCashier();
    scan(coffee);
    const auto c = cashier();
    const auto& customers = service.shop().stores.front().customers;
    // A customer other than the default one is picked, since the default could be there after a
    // restart without having been saved.
    const auto regular = std::ranges::find_if(customers, [](const auto& customer) { return !customer.isDefault; });
    click("posDesk.customer");
    click(regular->name);
    click("posDesk.costs");
    // The expected state is the opposite of the present one, so the test holds whether the switch
    // begins on or off.
    const bool tax = !c->taxOn();
    click("otherCosts.tax");
    click("Ongkos Kirim");
    fill("checkout.entry", "12000");
    click("checkout.apply");
    click("otherCosts.done");
    ASSERT_EQ(c->taxOn(), tax);
    // Lets pending work run out before start() ends this run, so that the last changes to the cart
    // are not cut off.
    settle();

    start();
    openCashier();
    const auto back = cashier();
    EXPECT_EQ(cartNames(), QStringList{coffee});
    EXPECT_EQ(back->customer()->id, regular->id);
    EXPECT_EQ(back->taxOn(), tax);
    EXPECT_EQ(back->shipping(), "12000");

    // The restored customer stays for the next sale too.
    click("posDesk.clear");
    click("Kosongkan");
    EXPECT_TRUE(back->cart().empty());
    EXPECT_EQ(back->customer()->id, regular->id);
}

TEST_F(CashierFlow, AHeldOrderIsResumedWithItsBillIds)
{
    scan(coffee);
    click("posDesk.hold");
    click("Lanjutkan");
    EXPECT_EQ(snackBar(), "Pesanan berhasil disimpan.");
    EXPECT_TRUE(cashier()->cart().empty());
    EXPECT_EQ(cashier()->holdCount(), 1);

    press(Qt::Key_F10);
    click("HOLD-0001");
    EXPECT_EQ(page(), PosCashierRoute::orderDetail);
    click("orderDetail.continue");
    EXPECT_EQ(page(), "/main/main");
    EXPECT_EQ(cashier()->deskSection(), PosDeskSection::pos);
    EXPECT_TRUE(shows("Melanjutkan pesanan tersimpan"));

    const auto c = cashier();
    // The id is kept now because paying clears it. The preview has to be current as well, so that
    // the payment starts from the resumed cart's totals.
    const QString bill = c->parentBillId().value_or("");
    ASSERT_TRUE(c->previewIsCurrent());
    press(Qt::Key_F9);
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    EXPECT_EQ(page(), PosCashierRoute::success);

    const Json sent = parseJson(lastRequest("/transactions/create").body);
    EXPECT_EQ(asText(sent["id"]), bill);
    // A line's bill id is built on the order's id: for an order "S-hold-1" its first line is
    // "S-hold-1-1". The sale thereby names the order both as a whole and by line.
    EXPECT_TRUE(asText(sent["items"][0]["bill"]).startsWith(bill));
    EXPECT_FALSE(c->parentBillId().has_value());
    EXPECT_EQ(c->holdCount(), 0);
}

TEST_F(CashierFlow, AnOrderLeftUnansweredByARestartIsHeldOnce)
{
    scan(coffee);
    // The service keeps the order; its answer never reaches the till, which is gone.
    service.inject(Fault::hold("/transactions/create").once());
    click("posDesk.hold");
    click("Lanjutkan");
    // The key identifies this one attempt to hold. If the restarted till sent a new one, the
    // service would take the repeat for another order and the count below would be two.
    const QString key = lastRequest("/transactions/create").headers.value("Idempotency-Key").value_or("");

    start();
    openCashier();
    ASSERT_EQ(cartNames(), QStringList{coffee});
    click("posDesk.hold");
    click("Lanjutkan");
    EXPECT_EQ(lastRequest("/transactions/create").headers.value("Idempotency-Key"), key);
    EXPECT_TRUE(cashier()->cart().empty());
    EXPECT_EQ(cashier()->holdCount(), 1);
}

/// What becomes of a held order once its cart is sold: it must not stay open for another till to sell again, also
/// where the hold's answer never came.
class HeldOrderFlow : public CashierFlow {
protected:
    /// Holds the coffee, and the answer is lost: `restart` ends the till before it, otherwise it times out.
    QString holdUnanswered(bool restart)
    {
        scan(coffee);
        // With once() only this first request loses its answer; later ones to the same path are
        // answered as usual.
        service.inject(Fault::hold("/transactions/create").once());
        click("posDesk.hold");
        click("Lanjutkan");
        const QString key = lastRequest("/transactions/create").headers.value("Idempotency-Key").value_or("");
        if (restart) {
            start();
            openCashier();
        } else {
            // Longer than the till waits for an answer, so the hold counts as failed there while
            // the service has already stored the order.
            advance(31s);
            // Its answer goes to a till that stopped waiting.
            service.release();
        }
        // Both ways end in the same state, which the tests rely on: the cart is still full, and
        // the service has one open order that the till has no answer for.
        EXPECT_EQ(cartNames(), QStringList{coffee});
        EXPECT_EQ(openOrders(), 1);
        return key;
    }

    // Expects the cart on the desk and the sale to succeed. Tests in which the payment is refused
    // or interrupted write these steps out themselves.
    void payCash()
    {
        press(Qt::Key_F9);
        click("Tunai");
        fill("pay.amount", "50000");
        click("pay.submit");
        EXPECT_EQ(page(), PosCashierRoute::success);
    }

    // A line of the history gives the order's id, the key of its hold, the store's id, a number
    // and the state. The number is 1 where a sale paid the order and 0 where it was removed
    // without being paid.
    QString history() { return QString::fromUtf8(sandbox::heldOrderHistory(service.shop())); }
    // The line break in the pattern ties the match to the state at the end of a line.
    int openOrders() { return int(history().count(" open\n")); }

    /// The sale names the order that the repeated hold answered with, which it pays.
    void soldAsTheOrder(const QString& key)
    {
        const auto creates = service.requests("/transactions/create");
        // At least three requests are needed: the hold that lost its answer, its repeat and the
        // sale. The repeat is therefore the last but one, which the index below relies on.
        ASSERT_GE(creates.size(), 3u);
        const auto& repeat = creates[creates.size() - 2];
        EXPECT_EQ(repeat.headers.value("Idempotency-Key"), key);
        EXPECT_TRUE(parseJson(repeat.body).value("hold_transaction", false));
        const Json sale = parseJson(creates.back().body);
        const QString order = store().id + "-hold-1";
        EXPECT_EQ(asText(sale["id"]), order);
        EXPECT_EQ(history(), order + ' ' + key + ' ' + store().id + " 1 closed\n");
        EXPECT_EQ(cashier()->holdCount(), 0);
    }

    sandbox::Store& store() { return service.shop().stores.front(); }
};

TEST_F(HeldOrderFlow, AfterARestartItsOrderIsPaidByTheSale)
{
    const QString key = holdUnanswered(true);
    payCash();
    soldAsTheOrder(key);
}

TEST_F(HeldOrderFlow, AfterATimeOutItsOrderIsPaidByTheSale)
{
    const QString key = holdUnanswered(false);
    payCash();
    soldAsTheOrder(key);
}

TEST_F(HeldOrderFlow, SoldOfflineItsOrderIsRemovedOnceTheSaleIsAtTheService)
{
    const QString key = holdUnanswered(false);
    service.inject(Fault::down());
    // Payment still succeeds with the service down, but the sale cannot name an order that the
    // till never heard of. The hold is noted in the database instead, to be settled by the sync.
    payCash();
    // The repeat found the service gone, so the sale went straight into the outbox.
    EXPECT_EQ(service.requests("/transactions/create").size(), 2u);
    const auto db = find<OfflineDb>();
    EXPECT_EQ(await(db->holdsToSettle()), 1);
    EXPECT_EQ(openOrders(), 1);

    service.recover();
    // The guard has to notice that the service is back before the sync is run, so the order of
    // these calls matters.
    await(find<ConnectivityGuard>()->refresh());
    await(find<SyncWorker>()->runSync());
    EXPECT_EQ(await(db->unsentCount()), 0);
    EXPECT_EQ(await(db->holdsToSettle()), 0);
    EXPECT_EQ(openOrders(), 0);
    // The 0 shows that the order was removed and not paid: the synced sale stood on its own, and
    // leaving the order open would let its goods be sold twice.
    EXPECT_EQ(history(), store().id + "-hold-1 " + key + ' ' + store().id + " 0 closed\n");
    // The hold went again under its own key, and the sale once.
    EXPECT_EQ(service.requests("/transactions/sync").size(), 1u);
}

TEST_F(HeldOrderFlow, SoldWhileItsSaleHadNoAnswerItsOrderIsRemovedAfterTheSale)
{
    const QString key = holdUnanswered(false);
    // The repeat's answer cannot be read, and the sale's never comes: the till is gone before it. The fault given last
    // comes first.
    service.inject(Fault::hold("/transactions/create").once());
    service.inject(Fault::answer("/transactions/create", R"({"message": 5})"_js).once());
    press(Qt::Key_F9);
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    start();
    openCashier();

    // The sale's retry must send what it sent, so the cart does not continue the order; the order goes once it is sold.
    press(Qt::Key_F9);
    // The method and the amount are not entered again after the restart; the retry goes out with
    // what the first attempt had.
    click("pay.submit");
    EXPECT_EQ(page(), PosCashierRoute::success);
    await(find<SyncWorker>()->runSync());
    EXPECT_EQ(await(find<OfflineDb>()->holdsToSettle()), 0);
    EXPECT_EQ(history(), store().id + "-hold-1 " + key + ' ' + store().id + " 0 closed\n");
    const auto sales = service.requests("/transactions/create");
    // The five requests in order: the hold without an answer, its repeat with the unreadable one,
    // the sale without an answer, the sale's retry with the same body, and the hold once more
    // under its key, by which the order is found and removed.
    ASSERT_EQ(sales.size(), 5u);
    EXPECT_EQ(sales[3].body, sales[2].body);
    EXPECT_EQ(sales[4].headers.value("Idempotency-Key"), key);
}

TEST_F(HeldOrderFlow, TakenBackAndSoldOfflineAnOrderIsPaidOnceTheSaleSyncs)
{
    scan(coffee);
    // This hold is answered, unlike those of holdUnanswered(), so the order can be taken back from
    // the list before the service goes down.
    ASSERT_TRUE(await(cashier()->saveHold()));
    press(Qt::Key_F10);
    click("HOLD-0001");
    click("orderDetail.continue");
    service.inject(Fault::down());
    payCash();
    EXPECT_EQ(openOrders(), 1);

    service.recover();
    await(find<ConnectivityGuard>()->refresh());
    await(find<SyncWorker>()->runSync());
    // The offline sale names the order by its lines alone.
    EXPECT_FALSE(service.requests("/transactions/sync").back().json()["transactions"][0].contains("id"));
    EXPECT_EQ(openOrders(), 0);
    // Here the order ends as paid, since the cart had been resumed from it and its lines carry the
    // order's bill ids.
    EXPECT_TRUE(history().endsWith(" 1 closed\n"));
}

TEST_F(HeldOrderFlow, HeldAgainOnceChangedItIsStillOneOrder)
{
    const QString key = holdUnanswered(false);
    scan(lighter);
    click("posDesk.hold");
    click("Lanjutkan");
    EXPECT_TRUE(cashier()->cart().empty());
    // The first hold's key went again first, and the second continued its order.
    const auto creates = service.requests("/transactions/create");
    // The lost hold, its repeat under the same key, and the hold of the changed cart. The repeat
    // has to come first, as its answer gives the id that the last request continues.
    ASSERT_EQ(creates.size(), 3u);
    EXPECT_EQ(creates[1].headers.value("Idempotency-Key"), key);
    EXPECT_EQ(asText(parseJson(creates[2].body)["id"]), store().id + "-hold-1");
    EXPECT_EQ(openOrders(), 1);
    EXPECT_EQ(cashier()->holdCount(), 1);
}

TEST_F(HeldOrderFlow, WhereTheServiceRefusesItsRepeatTheCashierIsToldBeforeTheSaleAndTakesTheOrderBack)
{
    holdUnanswered(false);
    service.inject(Fault::status("/transactions/create", 409).once());
    press(Qt::Key_F9);
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    // Nothing was sold, and the cashier reads why.
    EXPECT_EQ(page(), PosCashierRoute::payment);
    EXPECT_TRUE(snackBar().contains("Lanjutkan dari Daftar Pesanan"));
    // The lost hold and its refused repeat; a third request would be the sale, which must wait
    // until the cashier has read the message.
    EXPECT_EQ(service.requests("/transactions/create").size(), 2u);

    click("page.back");
    press(Qt::Key_F10);
    click("HOLD-0001");
    click("orderDetail.continue");
    // The desk still has the coffee in its cart, so taking the order back asks first whether to
    // replace it.
    click("orderDetail.replace");
    payCash();
    EXPECT_EQ(asText(parseJson(service.requests("/transactions/create").back().body)["id"]), store().id + "-hold-1");
    EXPECT_EQ(openOrders(), 0);
}

TEST_F(HeldOrderFlow, WhereTheServiceRefusesItsRepeatASecondTapSellsTheCart)
{
    holdUnanswered(false);
    service.inject(Fault::status("/transactions/create", 409).once());
    press(Qt::Key_F9);
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    // The first tap ended in the refusal, and tapping again is the cashier's decision to sell
    // anyway. The sale then carries no id, as it continues no order.
    click("pay.submit");
    EXPECT_EQ(page(), PosCashierRoute::success);
    EXPECT_FALSE(parseJson(service.requests("/transactions/create").back().body).contains("id"));
}

/// A service that answers a hold with its status and message alone, without the order.
class UnnamedOrderFlow : public HeldOrderFlow {
protected:
    UnnamedOrderFlow() { service.shop().holdAnswers.namesOrder = false; }

    std::size_t countAsked() const
    {
        // Counts only requests for the list itself; paths that go on below it are left out by the
        // check of the ending.
        return std::ranges::count_if(service.requests("/app/pos/transactions"),
                                     [](const auto& request) { return request.path.endsWith("/transactions"); });
    }
};

TEST_F(UnnamedOrderFlow, PaidAfterAnUnansweredHoldTheCartIsKeptAsItsOrderAndPaidFromTheList)
{
    const QString key = holdUnanswered(false);
    const auto asked = countAsked();
    press(Qt::Key_F9);
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    // The repeat went, and no sale beside the order it stands for.
    EXPECT_EQ(snackBar(), "Keranjang ini sudah tersimpan sebagai pesanan. Bayar dari Daftar Pesanan.");
    EXPECT_EQ(page(), "/main/main");
    EXPECT_TRUE(cashier()->cart().empty());
    EXPECT_EQ(service.requests("/transactions/create").size(), 2u);
    // The answer named no order, so the till has to ask for the list again to have the right
    // count.
    EXPECT_GT(countAsked(), asked);
    EXPECT_EQ(cashier()->holdCount(), 1);

    press(Qt::Key_F10);
    click("HOLD-0001");
    click("orderDetail.continue");
    payCash();
    const Json sale = parseJson(service.requests("/transactions/create").back().body);
    const QString order = store().id + "-hold-1";
    EXPECT_EQ(asText(sale["id"]), order);
    // Resumed from the list, the order has its id again, and the first line's bill is that id
    // followed by "-1".
    EXPECT_EQ(asText(sale["items"][0]["bill"]), order + "-1");
    EXPECT_EQ(history(), order + ' ' + key + ' ' + store().id + " 1 closed\n");
}

TEST_F(UnnamedOrderFlow, HeldAgainOnceChangedTheCartIsKeptAsTheFirstOrder)
{
    holdUnanswered(false);
    scan(lighter);
    click("posDesk.hold");
    click("Lanjutkan");
    EXPECT_EQ(
        snackBar(),
        "Keranjang ini sudah tersimpan sebagai pesanan, tanpa perubahan terakhir. Lanjutkan dari Daftar Pesanan.");
    EXPECT_TRUE(cashier()->cart().empty());
    // The lost hold and its repeat. The cart with the lighter is not sent, because without the
    // first order's id it would become a second order for the same coffee.
    EXPECT_EQ(service.requests("/transactions/create").size(), 2u);
    EXPECT_EQ(openOrders(), 1);
}

/// Where the sync cannot remove the order of a cart sold offline, the queue tells the cashier of it: the service
/// answers the hold's repeat without the order, or refuses it.
class OpenOrderFlow : public HeldOrderFlow, public testing::WithParamInterface<bool> {};

TEST_P(OpenOrderFlow, SoldOfflineTheQueueTellsWhenAndAtWhatTotalItsOrderWasHeld)
{
    // Taken before the hold, as the warning has to give this time and not that of the sale.
    const QDateTime heldAt = Clock::now();
    // The time and the total of the hold are kept with the cart too.
    holdUnanswered(true);
    // Puts the sale well after the hold, so that a warning with the wrong one of the two times
    // would fail.
    advance(5min);
    // Read before paying, since the sale empties the cart that the preview belongs to.
    QString total = Formatter::currency(cashier()->preview()->total);
    service.inject(Fault::down());
    payCash();
    const auto db = find<OfflineDb>();
    const OutboxRow sale = await(db->outbox()).front();

    service.recover();
    // With true the service names orders but refuses a repeat with 422; with false it accepts the
    // repeat and leaves the order out of its answer. Either way the till cannot learn which order
    // to remove.
    service.shop().holdAnswers = {.namesOrder = GetParam(), .refuseRepeats = GetParam() ? 422 : 0};
    await(find<ConnectivityGuard>()->refresh());
    await(find<SyncWorker>()->runSync());
    // The hold is given up and no longer waits for a sync although its order is still open, so the
    // warning is all that is left to tell the cashier.
    EXPECT_EQ(await(db->holdsToSettle()), 0);
    EXPECT_EQ(openOrders(), 1);

    // The page shows the total with a no-break space, so the plain one from the formatter is
    // replaced before the texts are compared.
    const QString notice = "Pesanan yang disimpan untuk penjualan ini pada " + Formatter::dateTime(heldAt) + ", total "
                           + total.replace(u' ', QChar::Nbsp)
                           + ", mungkin masih terbuka di Daftar Pesanan. Hapus pesanan itu di sana agar barangnya "
                             "tidak terjual dua kali.";
    const QString seeWarning = "Pesanan yang disimpan untuk penjualan ini mungkin masih terbuka. Lihat peringatan.";
    // The second pass looks at the same page after a restart, which shows that the warning is
    // stored and still counts as new.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted)
            start();
        open("/offline/queue");
        EXPECT_TRUE(shows("Tersinkron"));
        EXPECT_TRUE(shows("Peringatan sinkron (1 baru)"));
        EXPECT_TRUE(shows(notice));
        EXPECT_EQ(count(sale.offlineNo), 2);
        EXPECT_TRUE(shows(seeWarning));
    }
    // Marking it read takes the count from 1 to 0 and also removes the hint about the warning.
    click("Tandai dibaca");
    EXPECT_TRUE(shows("Peringatan sinkron (0 baru)"));
    EXPECT_FALSE(shows(seeWarning));
}

INSTANTIATE_TEST_SUITE_P(, OpenOrderFlow, testing::Bool(),
                         [](const auto& info) { return info.param ? "RefusedRepeat" : "AnswerWithoutTheOrder"; });

TEST_F(CashierFlow, TheHeldOrdersAreCountedAgainOnceTheServiceIsBack)
{
    scan(coffee);
    ASSERT_TRUE(await(cashier()->saveHold()));
    // The till starts without the service, so its count begins at 0 although one order is held;
    // the count has to correct itself without the desk being opened again.
    service.inject(Fault::down());
    start();
    openCashier();
    ASSERT_EQ(cashier()->holdCount(), 0);

    service.recover();
    await(find<ConnectivityGuard>()->refresh());
    settle();
    EXPECT_EQ(cashier()->holdCount(), 1);
}

TEST_F(CashierFlow, WhileAnOrderIsBeingHeldTheCartTakesNoEdits)
{
    scan(coffee);
    service.inject(Fault::hold("/transactions/create"));
    click("posDesk.hold");
    click("Lanjutkan");
    // The hold has been sent with the coffee alone. A line added now would be missing from the
    // order and lost when the answer empties the cart, so the scan is ignored, not put off.
    scan(lighter);
    EXPECT_EQ(cartNames(), QStringList{coffee});
    EXPECT_FALSE(isEnabled("posDesk.process"));

    service.release();
    settle();
    EXPECT_TRUE(cashier()->cart().empty());
    EXPECT_EQ(cashier()->holdCount(), 1);
}

TEST_F(CashierFlow, TheOrdersSectionAsksAgainEachTimeItIsShown)
{
    press(Qt::Key_F10);
    EXPECT_TRUE(shows("Belum ada pesanan yang disimpan."));
    click("posDesk.section.POS");
    scan(coffee);
    // The hold is saved through the controller while the section is hidden, so it can only appear
    // if the list is asked for anew.
    ASSERT_TRUE(await(cashier()->saveHold()));

    press(Qt::Key_F10);
    EXPECT_TRUE(shows("HOLD-0001"));
}

TEST_F(CashierFlow, ADeletedOrderLeavesTheListAndTheCount)
{
    scan(coffee);
    ASSERT_TRUE(await(cashier()->saveHold()));
    press(Qt::Key_F10);
    click("HOLD-0001");
    click("orderDetail.remove");
    EXPECT_TRUE(shows("Hapus Pesanan"));
    // shows() looks for the whole text, so the title "Hapus Pesanan" does not match; the button
    // that confirms is labelled "Lanjutkan".
    EXPECT_FALSE(shows("Hapus"));
    click("Lanjutkan");
    EXPECT_EQ(page(), "/main/main");
    EXPECT_TRUE(shows("Belum ada pesanan yang disimpan."));
    EXPECT_EQ(cashier()->holdCount(), 0);
}

TEST_F(CashierFlow, AHeldOrdersTwoActionsShareARowOnAPhone)
{
    scan(coffee);
    ASSERT_TRUE(await(cashier()->saveHold()));
    const auto held = await(find<RPos>()->getHoldBills({}));
    resize(400);
    open(PosCashierRoute::orderDetail, held.transactions->front().id.orEmpty());
    // Maps both buttons into the window's coordinates, because positions within their own parents
    // could not be compared.
    const auto place = [this](const QString& name) {
        QWidget* button = control(name);
        return QRect(button->mapTo(&window(), QPoint()), button->size());
    };
    const QRect remove = place("orderDetail.remove");
    const QRect resume = place("orderDetail.continue");
    EXPECT_EQ(remove.top(), resume.top());
    EXPECT_NEAR(remove.width(), resume.width(), 1);
    // The gap is what lies between the right edge of one and the left edge of the other: with a
    // left of 16 and a width of 178, the second button has to begin at 206, give or take one.
    EXPECT_NEAR(resume.left() - remove.left() - remove.width(), 12, 1);
}

TEST_F(CashierFlow, EachLayoutAsksInItsOwnWordsBeforeTheCartIsCleared)
{
    scan(coffee);
    click("posDesk.clear");
    EXPECT_TRUE(shows("Kosongkan Pesanan"));
    click("Batalkan");
    // At this width the other layout is shown, with its own button, title and confirming word for
    // the same act.
    resize(800);
    click("pos.clear");
    EXPECT_TRUE(shows("Hapus Pesanan"));
    EXPECT_FALSE(shows("Kosongkan"));
    click("Lanjutkan");
    EXPECT_TRUE(cashier()->cart().empty());
}

TEST_F(CashierFlow, TheCustomerPickerWaitsForItsFirstAnswerAndTheEditorTakesAnyNumber)
{
    scan(coffee);
    service.inject(Fault::hold("/components/customers"));
    press(Qt::Key_F3);
    // Until the first answer is in, an empty list means "not known yet", so the spinner stands
    // there and not the text for no match.
    EXPECT_TRUE(shows("spinner"));
    EXPECT_FALSE(shows("Tidak ditemukan."));
    service.release();
    settle();
    EXPECT_FALSE(shows("spinner"));
    press(Qt::Key_Escape);

    const auto c = cashier();
    // Spawned and not awaited, so that the test can go on and type into the open dialog.
    spawn(DEditCart::show(c, c->cart().front()));
    settle();
    // The number is beyond a 32-bit integer, whose largest value is 2147483647, and must end at
    // the limit of 1000 without wrapping round or being dropped.
    fill("editCart.qty", "99999999999");
    EXPECT_EQ(c->editedItem()->qty, 1000);
}

TEST_F(CashierFlow, AVoucherIsTakenOffByTheMarkOnItsButtonWithoutTheSheet)
{
    scan(coffee);
    click("Pakai Voucher");
    fill("checkout.entry", "hemat5");
    click("checkout.apply");
    settle();
    ASSERT_EQ(cashier()->voucherCode(), "hemat5");
    EXPECT_TRUE(texts().contains("hemat5"));

    // The mark lies on the voucher button itself, so a click on it must not open the entry sheet
    // as a click on the button does.
    click("Hapus voucher");
    settle();
    EXPECT_FALSE(cashier()->voucherCode().has_value());
    EXPECT_TRUE(texts().contains("Pakai Voucher"));
    EXPECT_FALSE(shows("checkout.entry"));
    EXPECT_FALSE(shows("Hapus voucher"));
}

TEST_F(CashierFlow, ThePhoneSearchTakesScansAndTexts)
{
    resize(400);
    click("pos.search");
    fill("posSearch.field", barcodeOf(coffee));
    // The same Enter has two outcomes: a barcode adds its line and leaves the search open for the
    // next scan, while any other text becomes the desk's keyword and closes the page.
    press(Qt::Key_Return);
    EXPECT_EQ(page(), PosCashierRoute::search);
    EXPECT_EQ(textOf("posSearch.field"), "");
    EXPECT_EQ(cartNames(), QStringList{coffee});

    fill("posSearch.field", "Korek Api");
    press(Qt::Key_Return);
    EXPECT_EQ(page(), "/main/main");
    EXPECT_EQ(cashier()->keyword(), "Korek Api");
    EXPECT_TRUE(shows("Korek Api Gas"));
}

} // namespace dg::test
