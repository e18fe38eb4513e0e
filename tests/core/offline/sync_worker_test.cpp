/*
 * Sells offline and lets the sync worker deliver the queue, with faults injected on the way. A
 * sale is written to the outbox under its client id, a run posts pending rows in batches, and each
 * answer settles its row or leaves it pending. Tests compare three views of the same sale: the
 * outbox row, the requests the service received and the ledger it kept. Because one client id may
 * be sent several times, the ledger count is what proves that nothing was sold twice. Time moves
 * only through advance(), so retries and ticks happen at known moments.
 */
#include "repository/r_pos/ri_pos.h"
#include "support/offline_test.h"

namespace dg::test {
namespace {

const QString batchPath = "/transactions/sync";

struct SyncWorkerTest : OfflineTest {
    SyncWorkerTest() { download(); }

    /// Status, attempts and last error.
    QString stateOf(const QString& clientId)
    {
        // Throws when the outbox has no such row, so a mistyped id fails the test instead of
        // matching. A sale sent twice and still waiting reads like "pending 2 Sibuk.", and a row
        // without an error ends in "-".
        const OutboxRow row = await(db->outboxRow(clientId)).value();
        return QString("%1 %2 %3").arg(row.status).arg(row.attempts).arg(row.lastError.value_or("-"));
    }

    /// Oldest first.
    QStringList warnings()
    {
        // The entries come newest first, so prepending each one turns them round.
        QStringList messages;
        for (const ConflictEntry& entry : await(db->conflicts()))
            messages.prepend(entry.message);
        return messages;
    }

    // Counts from the start of the test, so expectations add to earlier downloads.
    std::size_t downloads(const QString& what) { return service.requests("/offline/" + what).size(); }
};

TEST_F(SyncWorkerTest, DeliversEverySaleExactlyOnceThoughAnswersAreLost)
{
    download("store-2");
    await(worker->start());
    // The guard has to notice the outage before the sales are made. Otherwise poke() would post a
    // batch, and the check for no requests below would fail.
    service.inject(Fault::down());
    await(guard->refresh());
    // Sales 0 to 54 go to store-1, and so do the 21 multiples of 3 from 57 to 117: 76 in all,
    // which leaves 44 for store-2. The first 50 thus belong to one store and fill the first batch.
    for (int i = 0; i < 120; ++i)
        sell(QString::number(i), coffee(), i < 55 || i % 3 == 0 ? "store-1" : "store-2");
    await(worker->poke());
    EXPECT_EQ(worker->unsent(), 120);
    EXPECT_TRUE(service.requests(batchPath).empty());

    service.recover();
    // Either way the service has booked the batch but the worker cannot read the answer. It must
    // keep the 50 rows as unsent and send the same ones again, so the second round leaves the
    // ledger at 50 as well.
    for (const Fault& fault : {Fault::dropAfterCommit(batchPath), Fault::cutShort(batchPath)}) {
        service.inject(fault.once());
        await(guard->refresh());
        idle();
        EXPECT_EQ(remote().ledger.sales.size(), 50);
        EXPECT_EQ(worker->unsent(), 120);
        EXPECT_EQ(worker->lastError(), ConnectionFailure().message);
    }
    advance(20s);

    QMap<QString, int> statuses;
    for (const OutboxRow& row : await(db->outbox())) {
        ++statuses[row.status];
        // A duplicate also takes the invoice number the service gave the sale the first time.
        EXPECT_EQ(row.serverInvoice, remote(row.storeId).saleWithKey(row.clientId)->number);
    }
    // The 50 booked during the lost answers come back as duplicates, and the other 70 are new.
    EXPECT_EQ(statuses, (QMap<QString, int>{{"duplicate", 50}, {"synced", 70}}));
    EXPECT_EQ(remote().ledger.sales.size(), 76);
    EXPECT_EQ(remote("store-2").ledger.sales.size(), 44);
    // Stock may go below zero: 48 less 76 sales gives -28. A sale counted both as waiting and as
    // delivered would push it lower.
    EXPECT_EQ(await(catalog->available(store))["variation-1"], 48 - 76);
    EXPECT_EQ(worker->unsent(), 0);
    EXPECT_FALSE(worker->lastError());
    EXPECT_FALSE(worker->syncing());
}

TEST_F(SyncWorkerTest, ASaleThatTheServiceGotOnlineAfterAllIsADuplicate)
{
    const auto pos = std::make_shared<RIPos>(api);
    await(pos->openShift("0"));
    // The service books the online sale and the till sees only a lost connection, so the same sale
    // is then saved offline under the same key.
    service.inject(Fault::dropAfterCommit("/transactions/create"));
    const OfflineSale sale = paid("key");
    failureOf<ConnectionFailure>(pos->createTransaction(sale.request.toSaleJson(sale.priced), "key"));
    await(sales->save(sale));

    await(guard->refresh());
    // The second call joins the run already under way: both report 1, and a single request goes
    // out.
    const auto first = worker->runSync();
    EXPECT_EQ(await(worker->runSync()), 1);
    EXPECT_EQ(await(first), 1);
    EXPECT_EQ(service.requests(batchPath).size(), 1);
    EXPECT_FALSE(lastRequest(batchPath).json().contains("customers"));
    EXPECT_EQ(stateOf("key"), "duplicate 1 -");
    EXPECT_EQ(remote().ledger.sales.size(), 1);
}

TEST_F(SyncWorkerTest, RecordsEachKindOfResult)
{
    for (const char* id : {"warned", "bare", "later", "refused", "silent", "unnamed"})
        sell(id);
    // Not limited to once, so the second request of the run gets this same answer. It covers a
    // repeated id, a conflict that is not text, "true" as a string instead of a boolean, an id
    // that was not sent and an entry that is not an object.
    service.inject(Fault::answer(batchPath, R"({"results": [
        {"client_id": "warned", "status": "failed"},
        {"client_id": "warned", "status": "created", "invoice_no": "INV-1", "conflicts": ["price_changed", 7]},
        {"client_id": "bare", "status": "created", "conflicts": ["total_mismatch"]},
        {"client_id": "later", "status": "error", "retryable": true, "reason": "Sibuk."},
        {"client_id": "refused", "retryable": "true", "reason": "Tidak sah."},
        {"client_id": "silent"}, {"client_id": "stranger", "status": "created"}, 5]})"_js));

    // Counts the rows that were settled, whether synced (warned, bare) or failed (refused,
    // silent).
    EXPECT_EQ(await(worker->runSync()), 4);
    // The second request carries the two rows still pending, later and unnamed, which is why those
    // two show 2 attempts.
    EXPECT_EQ(service.requests(batchPath).size(), 2);
    EXPECT_EQ(stateOf("warned"), "synced 1 -");
    EXPECT_EQ(stateOf("later"), "pending 2 Sibuk.");
    EXPECT_EQ(stateOf("refused"), "failed 1 Tidak sah.");
    EXPECT_EQ(stateOf("silent"), "failed 1 -");
    EXPECT_EQ(stateOf("unnamed"), "pending 2 Tidak ada jawaban untuk transaksi ini.");
    EXPECT_EQ(warnings(), QStringList({"Harga produk berubah di server (invoice INV-1).", "7",
                                       "Total offline berbeda dari hitungan server. Jumlah yang dibayar tetap dicatat.",
                                       "Tidak sah.", "Ditolak server."}));
    // Failed rows count as unsent too: later and unnamed are pending, refused and silent are
    // failed, together 4.
    EXPECT_EQ(std::tuple(worker->unsent(), worker->failed(), worker->unseenConflicts()), std::tuple(4, 2, 5));

    await(db->markConflictsSeen());
    await(worker->refreshCounts());
    EXPECT_EQ(worker->unseenConflicts(), 0);
}

TEST_F(SyncWorkerTest, ARefusedBatchWaitsForTheCashier)
{
    sell("a");
    sell("b");
    // An invoice number that is not text makes the whole answer unreadable, so b fails along with
    // a although the answer does not mention it.
    service.inject(Fault::answer(batchPath, R"({"results": [{"client_id": "a", "invoice_no": 1}]})"_js).once());
    EXPECT_EQ(await(worker->runSync()), 0);
    EXPECT_EQ(worker->lastError(), ParseFailure().message);
    EXPECT_EQ(warnings().size(), 2);
    await(worker->tick());
    EXPECT_EQ(service.requests(batchPath).size(), 1);

    await(worker->retryFailed("b"));
    EXPECT_EQ(stateOf("a"), "failed 1 " + ParseFailure().message);
    // The attempt count goes on from the failed try, and a is left as it was because only b was
    // named.
    EXPECT_EQ(stateOf("b"), "synced 2 -");
    await(worker->retryFailed());
    EXPECT_EQ(worker->unsent(), 0);
}

TEST_F(SyncWorkerTest, SalesWaitForASignIn)
{
    sell("a");
    const auto token = std::exchange(session->bearer, std::nullopt);
    await(worker->start());
    EXPECT_TRUE(worker->needsLogin());
    EXPECT_TRUE(service.requests(batchPath).empty());

    session->bearer = "expired";
    await(worker->resume());
    EXPECT_TRUE(worker->needsLogin());
    // An answer that refuses the sign-in does not count as an attempt on the sale.
    EXPECT_EQ(stateOf("a"), "pending 0 -");

    session->bearer = token;
    await(worker->resume());
    EXPECT_FALSE(worker->needsLogin());
    EXPECT_EQ(worker->lastSyncAt(), Clock::now());
}

TEST_F(SyncWorkerTest, AnOfflineCustomerTravelsWithItsSalesAndTakesTheServicesId)
{
    await(catalog->createOfflineCustomer(store, "Tidak Belanja", {}, {}));
    EnPricingPreviewParam request = coffee();
    request.customerId = await(catalog->createOfflineCustomer(store, "Zaenal", "628123", {})).id;
    EXPECT_EQ(await(catalog->customers(store, "")).at(1).name.orEmpty(), "Zaenal");
    // One more than the 50 of a batch, so the last sale travels in a request of its own, after the
    // customer's new id is known.
    for (int i = 0; i < 51; ++i)
        sell(QString::number(i), request);

    // A mapping without an id must not touch them.
    const Json mapping{{"client_id", request.customerId}, {"id", nullptr}};
    service.inject(Fault::answer(batchPath, Json{{"customers", Json::array({mapping})}}).once());
    await(worker->runSync());
    EXPECT_EQ(await(worker->runSync()), 51);

    const auto batches = service.requests(batchPath);
    const Json sent{{"client_id", request.customerId}, {"name", "Zaenal"}, {"phone", "628123"}, {"email", nullptr}};
    // The customer without sales is not sent. Zaenal is sent again here because the first answer
    // gave no id.
    EXPECT_EQ(batches.at(1).json()["customers"], Json::array({sent}));
    const QString id = remote().customers.back().id;
    // The 51st sale was saved with the offline id, yet it goes out with the service's id.
    EXPECT_EQ(textOf(batches.at(2).json()["transactions"][0]["customer"], "id"), id);
    EXPECT_EQ(remote().saleWithKey("0")->customer->id, id);
    EXPECT_EQ(await(catalog->customers(store, "Zaenal")).at(0).id.orEmpty(), id);
    EXPECT_EQ(await(catalog->pendingCustomers(store)).size(), 1);
}

TEST_F(SyncWorkerTest, TicksSendSalesAndKeepTheCatalogueFresh)
{
    await(worker->start());
    for (int minute = 1; minute <= 7; ++minute)
        advance(60s);
    EXPECT_EQ(downloads("catalog"), 1 + 2);
    EXPECT_EQ(downloads("stocks"), 5);

    // Another window took the focus for a while: that is no return.
    worker->didChangeAppLifecycleState(Qt::ApplicationInactive);
    worker->didChangeAppLifecycleState(Qt::ApplicationActive);
    idle();
    EXPECT_EQ(downloads("catalog"), 1 + 2);
    worker->didChangeAppLifecycleState(Qt::ApplicationHidden);
    idle();
    connectivity->network = false;
    await(guard->reportFailure(TimeoutFailure()));
    worker->didChangeAppLifecycleState(Qt::ApplicationActive);
    // Only the first of these two counts as a return from hidden, so the catalogue is fetched once
    // more, not twice.
    worker->didChangeAppLifecycleState(Qt::ApplicationActive);
    idle();
    EXPECT_EQ(downloads("catalog"), 1 + 3);

    sell("a");
    // The network flag is still false here, but the tick sends the sale all the same.
    advance(60s);
    EXPECT_EQ(stateOf("a"), "synced 1 -");

    worker->onClose();
    // After onClose() neither a return from hidden nor a tick may send anything.
    sell("b");
    worker->didChangeAppLifecycleState(Qt::ApplicationHidden);
    worker->didChangeAppLifecycleState(Qt::ApplicationActive);
    advance(60s);
    EXPECT_EQ(stateOf("b"), "pending 0 -");
}

TEST_F(SyncWorkerTest, AResultThatCannotBeWrittenIsAskedForAgain)
{
    sell("a");
    // Set after the sale is saved, so that only the result of the run fails to be written.
    execute("PRAGMA query_only = ON");
    EXPECT_EQ(await(worker->runSync()), 0);
    EXPECT_EQ(worker->lastError(), DatabaseFailure().message);
    EXPECT_FALSE(worker->syncing());

    execute("PRAGMA query_only = OFF");
    await(worker->runSync());
    // The first run left no trace in the row, so this counts as attempt 1, while the service
    // already knows the sale.
    EXPECT_EQ(stateOf("a"), "duplicate 1 -");
    EXPECT_EQ(remote().ledger.sales.size(), 1);
}

} // namespace
} // namespace dg::test
