/*
 * Takes coffee sales from cart to receipt and checks that each is recorded once, whatever happens
 * to the connection, the price or the app in between. A sale carries an idempotency key: the tests
 * read it from the request header, then look for it in the service's ledger and in the till's
 * outbox. Faults make the service refuse, hold or lose answers, and start() restarts the app while
 * the service keeps its ledger. One fixture opens the shift through the app's objects, the others
 * leave that to the window or the keyboard.
 */
#include "base/http.h"
#include "base/sqlite.h"
#include "core/database/offline_db.h"
#include "core/network/connectivity_guard.h"
#include "core/offline/offline_lock.h"
#include "core/offline/sync_worker.h"
#include "core/utils/formatter.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/controller/line_names.h"
#include "feature/pos_cashier/view/v_pos_cashier_payment.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "sandbox/seed/grocery.h"
#include "support/app_test.h"
#include "support/queued_sale.h"

namespace dg::test {

namespace coffee = sandbox::demoCoffee;

// Puts one coffee of Rp 23.500 in the cart and pays for it, with the service's ledger at hand for
// comparison.
class PaymentFlow : public AppTest {
protected:
    // Without a shift it stops after entering the shop, and cashier stays null until a derived
    // fixture or a test finds it.
    explicit PaymentFlow(bool withShift = true)
    {
        startInShop();
        if (!withShift)
            return;
        // The shift is opened behind the window's back, so CMain has to load it before the tab is
        // clicked.
        await(find<RPos>()->openShift("100000"));
        await(find<CMain>()->loadShift());
        click("tab.Kasir");
        cashier = findController<CPosCashier>();
    }

    // A scanner types the code and sends Return; settling lets the product and its price arrive.
    void scan(const QString& barcode)
    {
        fill("posDesk.search", barcode);
        press(Qt::Key_Return);
        settle();
    }

    void cartOfCoffee()
    {
        scan(coffee::barcode);
        ASSERT_EQ(cashier->cart().size(), 1u);
        // Paying on an outdated price would test something else, so the preview must belong to
        // this cart.
        ASSERT_TRUE(cashier->previewIsCurrent());
    }

    void payCash(const QString& amount)
    {
        open("/pos-cashier/payment");
        click("Tunai");
        fill("pay.amount", amount);
        click("pay.submit");
    }

    /// Sets the sandbox as the soak does, over HTTP.
    void control(const QString& command)
    {
        // A client of its own sends the command, so it does not pass through the app.
        const auto client = std::make_shared<HttpClient>();
        ASSERT_EQ(await(client->send({.method = "POST", .url = QUrl(service.origin() + "/sandbox/" + command)})).status,
                  200);
    }

    /// The cashier takes the exact total with `method`, the price of the coffee rises by Rp 3.000 before the sale
    /// arrives, and the service refuses it. The page shows `raised`, and the exact amount of that sells once.
    void paysExactlyAsThePriceRises(const QString& method, const QString& raised)
    {
        cartOfCoffee();
        open("/pos-cashier/payment");
        click(method);
        // A fee follows the amount, so the exact amount is taken once more, when it stands.
        click("Uang Pas");
        click("Uang Pas");
        // The amount before the price rises: the page must still quote it after the refusal.
        const QString quoted = textOf("pay.amount");
        // Dearer by the time the sale arrives, as an owner may make it from the back office.
        control("reprice?by=3000&times=1");
        click("pay.submit");
        EXPECT_EQ(page(), "/pos-cashier/payment");
        EXPECT_TRUE(shows("Total diperbarui dari server, tekan Bayar lagi."));
        EXPECT_TRUE(shows("Sebelumnya Rp " + quoted));
        // The news is told on the page alone, not a second time in a snack bar.
        EXPECT_EQ(snackBar(), "");
        EXPECT_EQ(textOf("pay.total"), raised);
        // What was handed over stays until the cashier takes more.
        EXPECT_EQ(textOf("pay.amount"), quoted);
        EXPECT_TRUE(shows("Nominal bayar kurang dari total."));
        EXPECT_FALSE(isEnabled("pay.submit"));
        EXPECT_TRUE(keyedSales().empty());
        // Read before the next try, which sends a request of its own and would be the last one
        // then.
        const QString refused = lastRequest("/transactions/create").headers.value("Idempotency-Key").value_or("");

        click("Uang Pas");
        EXPECT_EQ("Rp " + textOf("pay.amount"), raised);
        // The offers follow the new total: for 26.500 as for 27.500 the next round amounts are
        // 30.000, 40.000 and 50.000.
        EXPECT_TRUE(shows("Rp 30.000") && shows("Rp 40.000") && shows("Rp 50.000"));
        click("pay.submit");
        EXPECT_EQ(page(), "/pos-cashier/success");
        EXPECT_EQ(textOf("success.change"), "Kembalian  | Rp 0");
        EXPECT_EQ(service.requests("/transactions/create").size(), 2u);
        const auto sales = keyedSales();
        ASSERT_EQ(sales.size(), 1u);
        // The refused sale was not recorded and the new one has another amount, so it goes out
        // under a new key.
        EXPECT_NE(sales[0].key, refused);
        EXPECT_EQ(sales[0].paid(), sales[0].total);
        EXPECT_EQ(Formatter::currency(sales[0].total), raised);
    }

    /// The sales that the service took from this till.
    std::vector<sandbox::Sale> keyedSales()
    {
        std::vector<sandbox::Sale> keyed;
        // The ledger also holds sales without this prefix, which must not be counted. The result
        // is a copy and does not grow with later sales.
        for (const sandbox::Sale& sale : service.shop().stores.front().ledger.sales)
            if (sale.key.startsWith("mob-"))
                keyed.push_back(sale);
        return keyed;
    }

    // Belongs to the running app: after start() it must be found again before it is used.
    std::shared_ptr<CPosCashier> cashier;
};

/// The whole road at the till: the shift is opened through the window, and the scanner types into the search field.
class TillFlow : public PaymentFlow {
protected:
    // Leaves one coffee in the cart, so a test can go on to the payment page at once.
    TillFlow() : PaymentFlow(false)
    {
        click("tab.Kasir");
        fill("pos.openShift.amount", "100000");
        click("Buka Kasir");
        fill("posDesk.search", coffee::barcode);
        press(Qt::Key_Return);
        cashier = findController<CPosCashier>();
    }

    // F9 leads from the cart to the payment page with the amount focused; the method still has to
    // be chosen.
    void payCashByKeys(const QString& amount)
    {
        press(Qt::Key_F9);
        EXPECT_EQ(focused(), "pay.amount");
        click("Tunai");
        fill("pay.amount", amount);
        click("pay.submit");
    }

    /// The service records a sale, and the till is gone before its answer. Gives the sale's key.
    QString leaveUnanswered()
    {
        // Never answered: the till that asked is gone, as a killed one would be.
        service.inject(Fault::hold("/transactions/create").once());
        payCashByKeys("50000");
        // The key is read before the restart, while the held request is certainly the last one for
        // a sale.
        const QString key = lastRequest("/transactions/create").headers.value("Idempotency-Key").value_or("");
        start();
        // The new app knows nothing of the shift until it is loaded, and the cart is reached
        // through its tab.
        await(find<CMain>()->loadShift());
        click("tab.Kasir");
        cashier = findController<CPosCashier>();
        return key;
    }

    /// Pays the cart again, with the method and amount that the payment page holds.
    void payAgain()
    {
        // Neither method nor amount is entered, so a page that had lost them could not pay.
        press(Qt::Key_F9);
        click("pay.submit");
    }

    /// Fails every write of the saved cart, as a full disk would, while reading goes on.
    void refuseCartWrites()
    {
        // A second connection to the app's database plants the triggers. They are stored in the
        // file, so the app's own connection meets them too.
        Sql sql(QDir(folder.path()).filePath("databases/main.db"), {});
        for (const std::string event : {"INSERT", "UPDATE"})
            sql.execute("CREATE TRIGGER refuse_" + event + " BEFORE " + event
                        + " ON PosCart BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
    }

    /// A repeat of a sale that the service recorded without an answer is refused with `code`, not replayed.
    void refusesTheRepeatWith(int code)
    {
        const QString key = leaveUnanswered();
        // Set after the first try was recorded, so only the repeat is refused.
        service.shop().refuseRepeats = code;
        payAgain();
        EXPECT_EQ(page(), "/pos-cashier/payment");
        // Said once, on the page, where the cashier decides.
        EXPECT_TRUE(showsPart("mungkin sudah tercatat. Periksa di Laporan Penjualan"));
        EXPECT_FALSE(snackBar().contains("mungkin sudah tercatat"));
        EXPECT_TRUE(shows("Jual sebagai Transaksi Baru"));
        // Paying again stays blocked, for the service may hold the sale already; the one way on is
        // to sell it as a new one.
        EXPECT_FALSE(isEnabled("pay.submit"));
        ASSERT_EQ(keyedSales().size(), 1u);

        // Not after a restart either.
        start();
        await(find<CMain>()->loadShift());
        click("tab.Kasir");
        payAgain();
        // The restart must not forget the doubt: the repeat goes out under the first key, and the
        // ledger still has one sale.
        EXPECT_EQ(lastRequest("/transactions/create").headers.value("Idempotency-Key"), key);
        EXPECT_EQ(keyedSales().size(), 1u);

        // Only the cashier's own decision sells the cart anew.
        click("pay.sellAnew");
        click("Tunai");
        fill("pay.amount", "50000");
        click("pay.submit");
        EXPECT_EQ(page(), "/pos-cashier/success");
        const auto sales = keyedSales();
        // The cashier chose to sell anew, so a second sale under another key is right here.
        ASSERT_EQ(sales.size(), 2u);
        EXPECT_NE(sales[1].key, key);
    }
};

TEST_F(TillFlow, ACashSaleGivesChangeAndPrintsItsReceipt)
{
    // With true the receipt prints without being asked for: nothing below clicks a print button.
    registerPrinter(true);
    ASSERT_EQ(cashier->cart().size(), 1u);
    payCashByKeys("50000");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_EQ(textOf("success.change"), "Kembalian  | Rp 26.500");
    const auto sales = keyedSales();
    ASSERT_EQ(sales.size(), 1u);
    // Forty characters in all, the prefix mob- included.
    EXPECT_EQ(sales[0].key.size(), 40);
    EXPECT_TRUE(receipt().contains(sales[0].number));
    EXPECT_TRUE(cashier->cart().empty());

    EXPECT_EQ(focused(), "success.next");
    press(Qt::Key_Return);
    EXPECT_EQ(page(), "/main/main");
    press(Qt::Key_F12);
    // The drawer holds the 100.000 it was opened with and the 23.500 of the sale. The 50.000
    // handed over does not count, as 26.500 went back.
    EXPECT_EQ(textOf("pos.closeShift.amount"), "123.500");
    EXPECT_TRUE(shows("Terjual (1)"));
}

TEST_F(TillFlow, ASaleCommittedWithoutAnAnswerIsStoredOfflineUnderItsKey)
{
    service.inject(Fault::down());
    // Narrower than the fault above: this one sale is recorded before the connection drops, while
    // the rest of the service stays out of reach.
    service.inject(Fault::dropAfterCommit("/transactions/create").once());
    payCashByKeys("50000");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_TRUE(shows("Tersimpan di perangkat, menunggu sinkron."));
    const auto committed = keyedSales();
    ASSERT_EQ(committed.size(), 1u);
    // Looked up by the key in the service's ledger, so both sides are shown to hold the same sale
    // under one key.
    const auto row = await(find<OfflineDb>()->outboxRow(committed[0].key));
    ASSERT_TRUE(row.has_value());

    click("Transaksi Baru");
    press(Qt::Key_F12);
    click("pos.closeShift.submit");
    click("Tutup Kasir");
    // Closing is refused while one sale is unsent, and the shift stays open.
    EXPECT_EQ(snackBar(), OfflineLock::message(1, "menutup kasir"));
    EXPECT_EQ(find<CMain>()->shiftState(), ShiftState::open);

    service.recover();
    // The guard has to learn that the service is back before the worker is asked to send.
    await(find<ConnectivityGuard>()->refresh());
    await(find<SyncWorker>()->runSync());
    settle();
    // The worker sent a sale that the service already had. The shared key makes it a repeat, so
    // the ledger does not grow.
    EXPECT_EQ(keyedSales().size(), 1u);
    EXPECT_EQ(await(OfflineLock::unsent()), 0);

    click("pos.closeShift.submit");
    click("Tutup Kasir");
    EXPECT_EQ(find<CMain>()->shiftState(), ShiftState::closed);
    EXPECT_TRUE(shows("Kasir Masih Tutup"));
}

TEST_F(TillFlow, ASaleLeftUnansweredByARestartIsPaidUnderItsKey)
{
    const QString key = leaveUnanswered();
    ASSERT_EQ(cashier->cart().size(), 1u);
    // It is the same sale, paid as it was: the service may answer with the first try's.
    press(Qt::Key_F9);
    EXPECT_TRUE(shows("Pembayaran tadi belum dijawab server. Metode dan nominalnya tetap, agar tidak tercatat dua "
                      "kali."));
    EXPECT_EQ(textOf("pay.amount"), "50.000");
    EXPECT_FALSE(isEnabled("pay.amount"));
    // The click must change nothing: the success page names Tunai, the method of the first try.
    // Another method under the same key would be a different request for a sale that may already
    // exist.
    click("QRIS");
    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_EQ(textOf("success.change"), "Kembalian  | Rp 26.500");
    EXPECT_TRUE(shows("Tunai"));
    EXPECT_FALSE(shows("QRIS"));
    EXPECT_EQ(lastRequest("/transactions/create").headers.value("Idempotency-Key"), key);
    ASSERT_EQ(keyedSales().size(), 1u);
    EXPECT_EQ(keyedSales()[0].key, key);

    // The next cart is another sale.
    click("Transaksi Baru");
    // With the doubtful sale settled, the lock on method and amount must be gone and a fresh key
    // used.
    fill("posDesk.search", coffee::barcode);
    press(Qt::Key_Return);
    payCashByKeys("50000");
    EXPECT_EQ(keyedSales().size(), 2u);
}

TEST_F(TillFlow, ASaleLeftUnansweredByARestartIsStoredOfflineUnderItsKey)
{
    // The first try is caught by the hold that leaveUnanswered() adds for one request; the repeat
    // then meets this fault and goes to the outbox.
    service.inject(Fault::down("/transactions/create"));
    const QString key = leaveUnanswered();
    ASSERT_EQ(cashier->cart().size(), 1u);
    payAgain();
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_TRUE(await(find<OfflineDb>()->outboxRow(key)).has_value());

    service.recover();
    await(find<ConnectivityGuard>()->refresh());
    await(find<SyncWorker>()->runSync());
    settle();
    EXPECT_EQ(await(OfflineLock::unsent()), 0);
    ASSERT_EQ(keyedSales().size(), 1u);
    // Recorded once by the first try and sent once more from the outbox, it is still one sale
    // under the first key.
    EXPECT_EQ(keyedSales()[0].key, key);
}

// A conflict is no proof that the sale failed, so it must not free the cart for a new key.
TEST_F(TillFlow, ARepeatRefusedWithAConflictIsNotSoldTwice)
{
    refusesTheRepeatWith(409);
}

// The same status also refuses a sale for lack of stock, where trying again is allowed. On a
// repeat of an unanswered sale it leaves the doubt standing.
TEST_F(TillFlow, ARepeatRefusedAsUnprocessableIsNotSoldTwice)
{
    refusesTheRepeatWith(422);
}

TEST_F(TillFlow, ASaleWhoseKeyCannotBeWrittenIsNotSent)
{
    // The key has to be on the disk before the request leaves. If it were sent regardless, a
    // restart would find no key and sell the cart a second time.
    refuseCartWrites();
    press(Qt::Key_F9);
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/payment");
    EXPECT_EQ(snackBar(), "Gagal membaca atau menyimpan data di perangkat.");
    EXPECT_TRUE(service.requests("/transactions/create").empty());
    // A key that could not be stored is not kept in memory either.
    EXPECT_TRUE(cashier->pendingSale().key() == std::nullopt);
}

TEST_F(TillFlow, AServiceTotalWrittenOtherwiseIsShownOnceMoreBeforeItIsStoredOffline)
{
    service.tamper = [](const sandbox::Request& request, sandbox::Response& response) {
        if (request.path.contains("/discounts/preview")) {
            Json json = *tryParseJson(response.body);
            // Turns 23500 into 23500.00, equal in value but not as text.
            json["preview"]["totals"]["total"] = json["preview"]["totals"]["total"].get<std::string>() + ".00";
            response.body = dumpJson(json);
        }
    };
    // The price was first asked for while the cart was filled, before the change above, so it is
    // asked for once more.
    spawn(cashier->refreshPreview());
    settle();
    ASSERT_EQ(cashier->preview()->total, "23500.00");
    service.inject(Fault::down());
    payCashByKeys("50000");
    // The same amount, but not the same text: the cashier looks once more.
    EXPECT_EQ(page(), "/pos-cashier/payment");
    EXPECT_EQ(snackBar(), "Server tidak bisa dijangkau. Total offline Rp 23.500. Periksa nominal, lalu tekan Bayar "
                          "lagi untuk menyimpan offline.");
    const QString key = lastRequest("/transactions/create").headers.value("Idempotency-Key").value_or("");
    // The offline total has now been shown, so the second press stores the sale, under the key of
    // the first.
    payAgain();
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_TRUE(shows("Tersimpan di perangkat, menunggu sinkron."));
    EXPECT_TRUE(await(find<OfflineDb>()->outboxRow(key)).has_value());
}

TEST_F(TillFlow, AShiftOpensOnlyWithAnAmount)
{
    press(Qt::Key_F12);
    click("pos.closeShift.submit");
    click("Tutup Kasir");
    ASSERT_EQ(find<CMain>()->shiftState(), ShiftState::closed);
    // Empty and 0 differ: an empty field is refused, while a drawer may well open with nothing in
    // it.
    fill("pos.openShift.amount", "");
    click("Buka Kasir");
    EXPECT_EQ(snackBar(), "Nominal harus diisi");
    fill("pos.openShift.amount", "0");
    click("Buka Kasir");
    EXPECT_EQ(lastRequest("/shifts/open").body, R"({"amount":"0"})");
    EXPECT_EQ(find<CMain>()->shiftState(), ShiftState::open);
}

TEST_F(PaymentFlow, TheAmountIsReadAtTheTap)
{
    cartOfCoffee();
    open("/pos-cashier/payment");
    EXPECT_EQ(textOf("pay.submit"), "Bayar");
    EXPECT_TRUE(shows("Pilih metode pembayaran."));
    click("Tunai");
    EXPECT_TRUE(shows("Nominal bayar belum diisi."));
    fill("pay.amount", "20000");
    EXPECT_TRUE(shows("Nominal bayar kurang dari total."));
    // 20.000 does not cover 23.500, so the button is off and the reason stands beside it.
    EXPECT_FALSE(isEnabled("pay.submit"));

    click("Uang Pas");
    EXPECT_EQ(textOf("pay.amount"), "23.500");
    service.inject(Fault::hold("/transactions/create"));
    // Taps without waiting for the sale to finish, as its answer is held.
    tapNow("pay.submit");
    settle();
    // Typed after the tap, so it must not reach the sale; the body checked at the end still says
    // 23500.
    fill("pay.amount", "1000");
    // Leaving is refused while the answer is awaited.
    click("page.back");
    EXPECT_EQ(page(), "/pos-cashier/payment");
    service.release();
    settle();
    EXPECT_EQ(page(), "/pos-cashier/success");
    ASSERT_EQ(keyedSales().size(), 1u);
    EXPECT_TRUE(lastRequest("/transactions/create").body.contains(R"("amount":"23500")"));
}

TEST_F(PaymentFlow, ARetryAfterAFailureKeepsItsKeyEvenAfterLeavingThePage)
{
    cartOfCoffee();
    service.inject(Fault::status("/transactions/create", 400).once());
    payCash("50000");
    EXPECT_EQ(page(), "/pos-cashier/payment");
    // The key of the failed try; the retry must repeat it although the page was closed and the
    // amount typed again.
    const QString first = lastRequest("/transactions/create").headers.value("Idempotency-Key").value_or("");
    click("page.back");
    payCash("50000");
    EXPECT_EQ(lastRequest("/transactions/create").headers.value("Idempotency-Key"), first);
    EXPECT_EQ(page(), "/pos-cashier/success");

    click("Transaksi Baru");
    cartOfCoffee();
    payCash("50000");
    // The cart was sold and a new one filled, so the key must change with it.
    EXPECT_NE(lastRequest("/transactions/create").headers.value("Idempotency-Key"), first);
    EXPECT_EQ(keyedSales().size(), 2u);
}

// The coffee goes from 23.500 to 26.500, and cash adds no fee.
TEST_F(PaymentFlow, APriceRaisedUnderThePageIsShownOnceTheServiceRefusesTheSale)
{
    paysExactlyAsThePriceRises("Tunai", "Rp 26.500");
}

// The debit card adds Rp 1.000 to the raised price: 26.500 and 1.000 make 27.500.
TEST_F(PaymentFlow, APriceRaisedUnderThePageIsShownWithItsFee)
{
    paysExactlyAsThePriceRises("Kartu Debit", "Rp 27.500");
}

TEST_F(PaymentFlow, ASaleRefusedAfterThePriceRoseLeavesNoAttemptForARestart)
{
    cartOfCoffee();
    // Raised after the cart was priced, so the 23.500 paid below is too little for the service.
    control("reprice?by=3000&times=1");
    payCash("23500");
    ASSERT_TRUE(shows("Total diperbarui dari server, tekan Bayar lagi."));
    start();
    await(find<CMain>()->loadShift());
    click("tab.Kasir");
    // Nothing was recorded, so the amount is the cashier's to change: a kept one could never cover the new total.
    open("/pos-cashier/payment");
    // A refusal is an answer: no attempt may be left over that would lock the method and the
    // amount.
    EXPECT_FALSE(showsPart("belum dijawab server"));
    click("Tunai");
    click("Uang Pas");
    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    ASSERT_EQ(keyedSales().size(), 1u);
    EXPECT_EQ(keyedSales()[0].total, Decimal(26500));
}

TEST_F(PaymentFlow, TheRetryOfAnUnansweredSaleSendsWhatItSentThoughThePriceRoseSince)
{
    cartOfCoffee();
    // The service records the sale at a price raised under the page, and its answer never comes.
    control("reprice?by=3000&times=1");
    service.inject(Fault::hold("/transactions/create").once());
    open("/pos-cashier/payment");
    click("Tunai");
    fill("pay.amount", "50000");
    tapNow("pay.submit");
    settle();
    // Kept as a copy for the comparison after the restart.
    const auto first = lastRequest("/transactions/create");
    start();
    await(find<CMain>()->loadShift());
    click("tab.Kasir");
    open("/pos-cashier/payment");
    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    const auto again = lastRequest("/transactions/create");
    EXPECT_EQ(again.headers.value("Idempotency-Key"), first.headers.value("Idempotency-Key"));
    // Key and body must both match. A body built anew from the raised price would be another
    // request under the same key.
    EXPECT_EQ(again.body, first.body);
    ASSERT_EQ(keyedSales().size(), 1u);
    // Counts repeats that came under this key with a different body; none may have come.
    EXPECT_EQ(keyedSales()[0].otherBodies, 0);
    EXPECT_EQ(keyedSales()[0].total, Decimal(26500));
}

TEST_F(PaymentFlow, ARefusalWithTheTotalUnchangedGivesTheServicesReason)
{
    cartOfCoffee();
    // A refusal for a reason other than the price, given once so that the second press can
    // succeed.
    service.inject(
        Fault::answer("/transactions/create", {{{"status", false}, {"message", "Stok produk tidak mencukupi."}}, 422})
            .once());
    payCash("23500");
    EXPECT_EQ(page(), "/pos-cashier/payment");
    EXPECT_EQ(snackBar(), "Stok produk tidak mencukupi.");
    EXPECT_FALSE(showsPart("Total diperbarui"));
    // The total did not move, so the page must not claim that it was updated.
    EXPECT_EQ(textOf("pay.total"), "Rp 23.500");
    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_EQ(keyedSales().size(), 1u);
}

TEST_F(PaymentFlow, AFeeIsPricedForTheAmountOnceTypingStops)
{
    cartOfCoffee();
    open("/pos-cashier/payment");
    // Counts only the previews that name the debit card, leaving out those made for the cart
    // itself.
    const auto feeRequests = [this] {
        int count = 0;
        for (const auto& request : service.requests("/discounts/preview"))
            count += request.body.contains("payment-debit");
        return count;
    };
    // The tapNow and typeNow calls do not wait, so both digits arrive before a price is asked for.
    tapNow("Kartu Debit");
    tapNow("pay.amount");
    typeNow("3");
    typeNow("0");
    EXPECT_TRUE(shows("Menunggu total dari server…") && shows("Tunggu ringkasan harga dari server."));
    settle();
    // One request for 30 and none for the 3 before it.
    EXPECT_EQ(feeRequests(), 1);
    EXPECT_TRUE(lastRequest("/discounts/preview").body.contains(R"("amount":"30")"));
    // 23.500 for the coffee and 1.000 for the card make 24.500.
    EXPECT_TRUE(shows("Rp 24.500") && shows("Termasuk biaya pembayaran") && shows("Dikenakan biaya, dihitung server"));

    click("Tunai");
    EXPECT_TRUE(shows("Rp 23.500"));
    EXPECT_FALSE(shows("Termasuk biaya pembayaran"));
}

TEST_F(PaymentFlow, ASaleThatTheOutboxHoldsIsNotSentAgain)
{
    cartOfCoffee();
    service.inject(Fault::status("/transactions/create", 400).once());
    payCash("50000");
    const QString key = *lastRequest("/transactions/create").headers.value("Idempotency-Key");
    // Puts a sale into the outbox under the key of the refused try, as if it had been stored in
    // the meantime.
    const OutboxRow stored = queueSale(key);

    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_TRUE(shows("Penjualan ini sudah tersimpan (" + stored.offlineNo + "); status diperbarui lewat sinkron."));
    EXPECT_TRUE(shows("No. offline"));
    // Only the refused try reached the service; the second press found the key in the outbox and
    // ended the sale there.
    EXPECT_EQ(service.requests("/transactions/create").size(), 1u);
    EXPECT_TRUE(cashier->cart().empty());
}

TEST_F(PaymentFlow, AnOfflinePriceIsAskedAgainWhenTheServiceIsBack)
{
    // Down before the cart is filled, so the price comes from the local engine.
    service.inject(Fault::down());
    cartOfCoffee();
    ASSERT_TRUE(cashier->preview()->offline);
    open("/pos-cashier/payment");
    EXPECT_TRUE(showsPart("Mode offline."));
    service.recover();
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    // The service is back, so its price goes before the local one. This press only fetches and
    // shows it; nothing is sold or queued until the cashier presses again.
    EXPECT_EQ(snackBar(), "Server kembali terhubung. Total diperbarui dari server, tekan Bayar lagi.");
    EXPECT_FALSE(cashier->preview()->offline);
    EXPECT_EQ(await(OfflineLock::unsent()), 0);

    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_EQ(keyedSales().size(), 1u);
}

TEST_F(PaymentFlow, APriceThatTheFallbackCouldNotMakeIsAskedAgainOnThePage)
{
    // Given after the catalogue was downloaded: the local engine has no price for it.
    service.shop().stores.front().catalog.discounts.push_back({"discount-new", "Diskon Baru", "fixed", 1000});
    cartOfCoffee();
    // Selected while the service still answers, so the first preview includes the discount and is
    // current.
    cashier->selectDiscount(ManualDiscountModel::fromJson(
        Json{{"id", "discount-new"}, {"name", "Diskon Baru"}, {"type", "fixed"}, {"discount_amount", 1000}}));
    settle();
    ASSERT_TRUE(cashier->previewIsCurrent());
    service.inject(Fault::down());
    payCash("50000");
    const QString key = lastRequest("/transactions/create").headers.value("Idempotency-Key").value_or("");
    // The sale cannot be stored offline without a local price, so the page stays open with the
    // button off.
    EXPECT_EQ(page(), "/pos-cashier/payment");
    EXPECT_TRUE(shows("Diskon ini tidak ada di katalog offline atau sudah berakhir."));
    EXPECT_FALSE(isEnabled("pay.submit"));

    service.recover();
    await(find<ConnectivityGuard>()->refresh());
    // Asks for the price again from the page itself, without going back to the cart.
    click("pay.priceAgain");
    ASSERT_TRUE(isEnabled("pay.submit"));
    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    ASSERT_EQ(keyedSales().size(), 1u);
    // The failed try and this one are the same sale, so the key stays.
    EXPECT_EQ(keyedSales()[0].key, key);
}

TEST_F(PaymentFlow, AnOfflineReceiptNamesAVariationOnce)
{
    // Looks the barcode up in the service's catalogue by both names. An unknown pair gives an
    // empty string, and the cart check after the scan then fails.
    const auto barcodeOf = [this](const QString& product, const QString& variation) {
        for (const auto& entry : service.shop().stores.front().catalog.variations)
            if (entry.productName == product && entry.name == variation)
                return entry.barcode;
        return QString();
    };
    service.inject(Fault::down());
    // Found by its barcode, the product already carries the variation's name.
    scan(barcodeOf("Air Mineral Tirta Embun", "600 ml"));
    ASSERT_EQ(cashier->cart().size(), 1u);
    payCash("50000");
    ASSERT_EQ(page(), "/pos-cashier/success");
    const auto queued = await(find<OfflineDb>()->pending());
    ASSERT_EQ(queued.size(), 1u);
    // The size stands once: adding the variation to a product name that already ends in it would
    // give 600 ml twice.
    EXPECT_EQ(queued[0].receipt["items"][0]["name"], "Air Mineral Tirta Embun 600 ml");
}

TEST(LineNames, AVariationIsNamedOnceAndOnlyWhereItSaysMore)
{
    // The product's name may be missing, while the variation's is always given.
    const auto line = [](std::optional<QString> product, QString variation) {
        EnPosCart cart;
        cart.product.name = std::move(product);
        cart.variation.name = std::move(variation);
        return lineNameOf(cart);
    };
    EXPECT_EQ(line("Teh Celup", "Melati"), "Teh Celup Melati");
    // Nothing is added when the name already carries the variation, nor when the variation is
    // empty or just a dash. A missing product name shows as a dash.
    EXPECT_EQ(line("Teh Celup Melati", "Melati"), "Teh Celup Melati");
    EXPECT_EQ(line("Gula", "-"), "Gula");
    EXPECT_EQ(line("Gula", ""), "Gula");
    EXPECT_EQ(line(std::nullopt, "Melati"), "- Melati");
}

TEST_F(PaymentFlow, AReceiptPrintsOnRequestOnly)
{
    cartOfCoffee();
    payCash("50000");
    click("Cetak Struk");
    EXPECT_EQ(snackBar(), "Printer belum ada. Tambahkan di Pengaturan > Perangkat.");

    // With false, adding the printer must not print the finished sale by itself; the second click
    // does.
    registerPrinter(false);
    settle();
    EXPECT_TRUE(printer.receipts.empty());
    click("Cetak Struk");
    EXPECT_TRUE(receipt().contains("Tunai"));
}

TEST_F(PaymentFlow, ExactCashReadsTheTotalAsADecimal)
{
    // A fraction is rounded up, as an exact 15.000 would fall short of 15000.40 and leave the
    // button off.
    for (const auto& [total, exact] : {std::pair{"15000.00", "15.000"}, std::pair{"15000.40", "15.001"}}) {
        service.inject(Fault::answer(
            "/discounts/preview",
            {{{"status", true}, {"preview", {{"lines", Json::array()}, {"totals", {{"total", total}}}}}}}));
        // The second round finds the cart of the first and empties it, so that the coffee is
        // priced anew with the new answer.
        if (!cashier->cart().empty()) {
            click("posDesk.clear");
            click("Kosongkan");
        }
        cartOfCoffee();
        open("/pos-cashier/payment");
        click("Tunai");
        click("Uang Pas");
        EXPECT_EQ(textOf("pay.amount"), exact);
        EXPECT_TRUE(isEnabled("pay.submit")) << total;
        EXPECT_TRUE(shows("Rp 20.000") && shows("Rp 50.000") && shows("Rp 100.000"));
        click("page.back");
    }
}

TEST_F(PaymentFlow, MethodsThatFailedToLoadCanBeAskedAgain)
{
    cartOfCoffee();
    // Only the first load of the methods fails, so the retry gets the real list.
    service.inject(Fault::status("/components/payment", 400).once());
    open("/pos-cashier/payment");
    EXPECT_FALSE(shows("Tunai"));
    click("Coba lagi");
    EXPECT_TRUE(shows("Tunai") && shows("QRIS"));
}

TEST_F(PaymentFlow, AnAnswerWithoutTheSaleStillEndsThePayment)
{
    cartOfCoffee();
    // Accepted, but without any data about the sale.
    service.inject(Fault::answer("/transactions/create", {{{"status", true}, {"message", "Diterima."}}}));
    payCash("50000");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_TRUE(shows("Diterima.") && shows("Rp 50.000"));
    // The change is not worked out from the till's own figures, and without a sale there is
    // nothing to print. The cart is emptied all the same, or it could be sold again.
    EXPECT_EQ(textOf("success.change"), "Kembalian  | -");
    EXPECT_FALSE(isEnabled("success.print"));
    EXPECT_TRUE(cashier->cart().empty());
}

/// A cashier who never takes the mouse.
class KeyboardFlow : public PaymentFlow {
protected:
    // No shift is opened, since the test does that by keys; cashier stays null here.
    KeyboardFlow() : PaymentFlow(false) {}
};

TEST_F(KeyboardFlow, TheShiftOpensAndTheSaleIsPaidByKeysAlone)
{
    // The shortcut g k opens the till and must put the focus straight into the amount.
    type("gk");
    EXPECT_EQ(focused(), "pos.openShift.amount");
    type("100000");
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), "posDesk.search");
    type(coffee::barcode);
    press(Qt::Key_Return);
    settle();
    press(Qt::Key_F9);
    settle();
    EXPECT_EQ(focused(), "pay.amount");
    type("50000");
    // The methods stand before the amount in tab order; four steps back reach the one that Space
    // then selects.
    for (int step = 0; step < 4; ++step)
        press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Space);
    // At most twenty steps, so a button that cannot be reached fails the test instead of hanging
    // it.
    for (int step = 0; step < 20 && focused() != "pay.submit"; ++step)
        press(Qt::Key_Tab);
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_EQ(keyedSales().size(), 1u);
}

TEST(CashSuggestions, AreRoundAmountsAboveTheTotal)
{
    // Up to three round amounts, each above the total and none above 100.000 here: 4999 gives
    // 5000, 10000 and 20000, and 100000 gives none. Decimals are read, while a missing, unreadable
    // or zero total gives an empty list.
    const std::vector<std::pair<std::optional<QString>, std::vector<qint64>>> cases{
        {"15000", {20000, 50000, 100000}},
        {"23500", {25000, 30000, 40000}},
        {"4999", {5000, 10000, 20000}},
        {"100000", {}},
        {"15000.00", {20000, 50000, 100000}},
        {std::nullopt, {}},
        {"abc", {}},
        {"0", {}}};
    for (const auto& [total, expected] : cases)
        EXPECT_EQ(cashSuggestions(total), expected) << total.value_or("null").toStdString();
}

} // namespace dg::test
