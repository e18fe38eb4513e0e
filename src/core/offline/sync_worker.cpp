/*
 * Sends the sales queued on the device to the service, records the answer for each, then settles
 * held orders and refreshes the catalogue. The timer, the recovery signal, `poke`, `resume` and a
 * manual retry all lead to `runSync`, whose `run` sends batch after batch through `pass` until one
 * settles nothing. `record` and `refuse` write each row's new status, which decides whether a
 * later pass picks it up again. `start` sets up the timer and the listener, and `onClose` drops
 * both.
 */
#include "core/offline/sync_worker.h"

#include "base/deliberate_faults.h"
#include "core/utils/formatter.h"

#include <QSet>

namespace dg {
namespace {

constexpr Duration tickInterval = 60s;
// Between two full refreshes, the ticks fetch stocks only.
constexpr Duration catalogRefreshAge = 300s;
constexpr int batchSize = 50;

// Shared by the failed count and the retry, so that both mean the same rows.
OutboxQuery failedSales()
{
    return {.statuses = QStringList{OutboxStatus::failed}};
}

/// What lets the cashier find the order in the list: when it was held, and its total.
QString openOrderNotice(const UnsettledHold& hold)
{
    // Either part may be missing and the sentence still reads whole. With both it runs "ini pada
    // (time), total (amount), mungkin", where the comma after the amount closes the insertion.
    QString which;
    if (hold.heldAt)
        which += " pada " + Formatter::dateTime(hold.heldAt);
    // An amount is read as one, also where the line breaks.
    if (hold.total)
        which += ", total " + Formatter::currency(*hold.total).replace(u' ', QChar::Nbsp) + u',';
    return "Pesanan yang disimpan untuk penjualan ini" + which
           + " mungkin masih terbuka di Daftar Pesanan. Hapus pesanan itu di sana agar barangnya tidak terjual dua kali.";
}

} // namespace

SyncWorker::SyncWorker(std::shared_ptr<ROffline> rOffline, std::shared_ptr<OfflineDb> db,
                       std::shared_ptr<ConnectivityGuard> guard, std::function<Task<bool>()> hasSession,
                       SyncWorkerOptions options)
    : guard(std::move(guard)),
      catalog(std::move(options.catalog)),
      hasSession(std::move(hasSession)),
      storeId(std::move(options.storeId)),
      rOffline_(std::move(rOffline)),
      db_(std::move(db))
{}

QString SyncWorker::conflictLabel(const QString& code, const std::optional<QString>& invoice)
{
    const QString suffix = invoice ? " (invoice " + *invoice + u')' : QString();
    const QHash<QString, QString> labels{
        {"total_mismatch",
         "Total offline berbeda dari hitungan server" + suffix + ". Jumlah yang dibayar tetap dicatat."},
        {"stock_negative", "Stok menjadi minus setelah sinkron" + suffix + u'.'},
        {"product_deleted", "Produk sudah dihapus di server."},
        {"price_changed", "Harga produk berubah di server" + suffix + u'.'},
        {"shift_closed", "Shift sudah ditutup saat sinkron" + suffix + u'.'},
        {"failed", "Ditolak server."},
    };
    // A code without a label is shown as it is, so a conflict that the service adds later still
    // reaches the cashier.
    return labels.value(code, code);
}

Task<> SyncWorker::start()
{
    // Calling this again adds neither a second listener nor a second timer.
    if (!recovery_)
        recovery_ = guard->onRecovered.listen([this] { spawn(runSync()); });
    if (!ticker_.isActive())
        ticker_.repeat(tickInterval, [this] { spawn(tick()); });
    co_await refreshCounts();
    co_await runSync();
}

// Stops new triggers only; a run under way is not cancelled here.
void SyncWorker::onClose()
{
    recovery_.reset();
    ticker_.stop();
}

Task<int> SyncWorker::runSync()
{
    // Each trigger goes through `run_` and none calls `run` directly; a new one should do the
    // same.
    return run_.run([this] { return run(); });
}

Task<int> SyncWorker::run()
{
    if (!co_await hasSession()) {
        // A login is asked for only if sales are waiting, judged by the last count read.
        needsLogin = unsent() > 0;
        co_return 0;
    }
    if (!guard->isOnline())
        co_return 0;

    syncing = true;
    int total = 0;
    // An unexpected exception is held until `syncing` is cleared and the counts are read again,
    // then thrown on. Without this the flag would stay set, and a handler cannot await the recount
    // itself.
    std::exception_ptr unexpected;
    try {
        const QString deviceCode = co_await db_->deviceCode();
        // With 120 sales of one store that all settle, the passes return 50, 50, 20 and 0. A pass
        // also returns 0 if the batch failed or all its rows must be retried; that ends the loop,
        // which would otherwise send the same rows without pause.
        while (const int settled = co_await pass(deviceCode))
            total += settled;
        if (total > 0)
            co_await afterSettling();
        // Comes after the sales, because a hold is passed over while its sale is unsent.
        co_await settleHolds();
    } catch (const Failure& failure) {
        lastError = failure.message;
    } catch (...) {
        unexpected = std::current_exception();
    }
    syncing = false;
    co_await refreshCounts();
    if (unexpected)
        std::rethrow_exception(unexpected);
    co_return total;
}

Task<int> SyncWorker::pass(QString deviceCode)
{
    std::vector<OutboxRow> batch = co_await db_->pending(batchSize);
    if (batch.empty())
        co_return 0;
    // One request names one store, so the batch is cut down to the store of its first row. From
    // rows of stores A, A, B, A three are sent, and B's row stays pending for a later pass.
    const QString store = batch.front().storeId;
    std::erase_if(batch, [&](const OutboxRow& row) { return row.storeId != store; });

    Json transactions = Json::array();
    QSet<QString> customerIds;
    for (const OutboxRow& row : batch) {
        transactions.push_back(row.payload);
        customerIds.insert(textOf(member(row.payload, "customer"), "id"));
    }
    const Json customers = co_await customersFor(store, customerIds);
    // Loops over an empty list unless the fault switch is on, which marks the rows synced before
    // the service has answered.
    for (const OutboxRow& row : deliberateFaults.markSentEarly ? batch : std::vector<OutboxRow>())
        co_await db_->markResult(row.clientId, OutboxStatus::synced, {.countAttempt = false});
    auto answer = co_await attempt(rOffline_->syncBatch(store, deviceCode, std::move(transactions), customers));
    if (!answer) {
        co_await onBatchFailure(std::move(batch), answer.error);
        co_return 0;
    }
    // Keyed by client id, so the order of the answers does not matter, and a row without one gets
    // an empty result, which `record` retries. Filled before the answer is moved away below.
    QHash<QString, std::optional<SyncItemResult>> results;
    for (const SyncItemResult& result : answer->results)
        results.insert(result.clientId, result);
    // Moved, so that its stocks are freed on the worker and not copied here.
    co_await applyToCatalog(store, std::move(*answer));

    int settled = 0;
    for (const OutboxRow& row : batch)
        settled += co_await record(row, results.value(row.clientId)) ? 1 : 0;
    co_return settled;
}

// Sends along only those customers made on the device that the batch's sales refer to. Their
// device id travels as `client_id`, and `applyToCatalog` uses it to match the service's id to
// them.
Task<Json> SyncWorker::customersFor(QString store, QSet<QString> usedIds)
{
    Json customers = Json::array();
    if (!catalog)
        co_return customers;
    const auto madeOffline = co_await catalog->pendingCustomers(store);
    for (const Json& customer : madeOffline) {
        if (usedIds.contains(textOf(customer, "id"))) {
            customers.push_back({{"client_id", member(customer, "id")},
                                 {"name", member(customer, "name")},
                                 {"phone", member(customer, "phone")},
                                 {"email", member(customer, "email")}});
        }
    }
    co_return customers;
}

Task<> SyncWorker::onBatchFailure(std::vector<OutboxRow> batch, std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const UnauthorizedFailure&) {
        // The rows keep their status and no attempt is recorded, so they go out again after the
        // login.
        needsLogin = true;
        co_return;
    } catch (const Failure& failure) {
        message = failure.message;
    }
    // An unreachable service leaves the rows as they are, to be sent again. Any other failure
    // counts as a refusal of the whole batch, so every row is marked failed and shown to the
    // cashier.
    if (!isServerUnreachable(error)) {
        for (const OutboxRow& row : batch)
            co_await refuse(row, message);
    }
    lastError = message;
}

Task<> SyncWorker::applyToCatalog(QString store, SyncBatch answer)
{
    if (!catalog)
        co_return;
    for (const SyncCustomer& customer : answer.customers)
        co_await catalog->resolveCustomer(store, customer.clientId, customer.id);
    if (answer.stocks)
        co_await catalog->applyStocks(store, std::move(*answer.stocks), answer.stockCursor);
}

Task<bool> SyncWorker::record(OutboxRow row, std::optional<SyncItemResult> result)
{
    // Silence proves neither success nor refusal, so the row is sent again.
    if (!result)
        result = {.reason = "Tidak ada jawaban untuk transaksi ini.", .retryable = true};

    // A created sale stands even with conflicts; they are only listed for the cashier. A duplicate
    // is settled as well, as the service already has the sale.
    if (result->status == u"created") {
        co_await db_->markResult(
            row.clientId, OutboxStatus::synced,
            {.conflicts = result->conflicts, .invoice = result->invoiceNo, .txId = result->transactionId});
        for (const QString& code : result->conflicts)
            co_await db_->addConflict(row.clientId, code, conflictLabel(code, result->invoiceNo), row.offlineNo);
    } else if (result->status == u"duplicate") {
        co_await db_->markResult(row.clientId, OutboxStatus::duplicate,
                                 {.invoice = result->invoiceNo, .txId = result->transactionId});
    } else if (result->retryable) {
        // The row goes back to pending with its reason. Returning false keeps it out of the
        // settled count, on which the loop in `run` depends to come to an end.
        co_await db_->markResult(row.clientId, OutboxStatus::pending, {.error = result->reason});
        co_return false;
    } else {
        co_await refuse(row, result->reason);
    }
    co_return true;
}

Task<> SyncWorker::refuse(OutboxRow row, std::optional<QString> reason)
{
    co_await db_->markResult(row.clientId, OutboxStatus::failed, {.error = reason});
    // Without a reason the general label for "failed" is shown.
    co_await db_->addConflict(row.clientId, "failed", reason.value_or(conflictLabel("failed")), row.offlineNo);
}

Task<> SyncWorker::afterSettling()
{
    lastSyncAt = Clock::now();
    lastError = std::nullopt;
    co_await db_->purgeSynced();
    const auto store = catalogStore();
    // The time moves on only if the refresh succeeded; after a failure the next tick judges by the
    // older time.
    if (store && co_await attempt(catalog->refresh(*store)))
        lastCatalogAt = Clock::now();
}

Task<> SyncWorker::settleHolds()
{
    for (const UnsettledHold& hold : co_await db_->unsettledHolds()) {
        const auto sale = co_await db_->outboxRow(hold.clientId);
        // While the sale waits its hold is left alone. A hold without a sale row goes on and is
        // settled.
        if (sale && OutboxStatus::isUnsent(sale->status))
            continue;
        // The service answers a repeated key with the order that it holds, or holds the cart now: either is removed.
        auto order = co_await attempt(rOffline_->repeatHold(hold.storeId, hold.key, hold.body));
        // Anything but a refusal ends the round and leaves this hold and the later ones for
        // another run. An exception that is no `Failure` is thrown on.
        if (!order && !order.failedWith<ClientFailure>()) {
            // Tried again on the next run.
            order.rethrowUnless<Failure>();
            co_return;
        }
        // Refused, or answered without naming the order: one may stand that nothing here can name, and only the
        // cashier can remove it.
        if (!order || !*order) {
            co_await db_->leaveOrderOpen(hold.clientId, sale ? sale->offlineNo : QString(), openOrderNotice(hold));
            continue;
        }
        // `*order` is the service's answer, and `**order` the order that it names.
        auto removed = co_await attempt(rOffline_->removeHeldOrder(hold.storeId, **order));
        // Gone already, as when a sale took it back, is settled too.
        if (removed.error && !removed.failedWith<ClientFailure>()) {
            removed.rethrowUnless<Failure>();
            co_return;
        }
        // Marked last: if the application stops before this, the next run repeats the hold with
        // the same key and removes the order again.
        co_await db_->settledHold(hold.clientId);
    }
}

// Gives a store only where a catalogue exists too, so callers may use `catalog` once they have
// one.
std::optional<QString> SyncWorker::catalogStore() const
{
    return catalog && storeId ? storeId() : std::nullopt;
}

Task<> SyncWorker::refreshCounts()
{
    try {
        unsent = co_await db_->unsentCount();
        failed = int((co_await db_->outbox(failedSales())).size());
        unseenConflicts = co_await db_->unseenConflicts();
    } catch (const Failure&) {
        // The old counts stay. Whatever would endanger a sale asks the offline lock, which reads for itself.
    }
}

Task<> SyncWorker::tick(bool forceCatalog)
{
    if (!guard->isOnline())
        co_return;
    co_await refreshCounts();
    auto holds = co_await attempt(db_->holdsToSettle());
    // The comparison leaves failed sales out, as they wait for a manual retry: 3 unsent and 3
    // failed start no run, 4 and 3 do. Holds alone can start one as well.
    if (unsent() > failed() || (holds && *holds > 0))
        co_await runSync();

    // The connection is checked again, since it may have dropped while the run was awaited.
    const auto store = catalogStore();
    if (!store || !guard->isOnline())
        co_return;
    if (forceCatalog || !lastCatalogAt || Duration(lastCatalogAt->msecsTo(Clock::now())) > catalogRefreshAge) {
        // Set before the attempt, so a refresh that fails is not repeated in full at every tick
        // but waits until more than 300 seconds have passed. Stocks are still asked for in
        // between.
        lastCatalogAt = Clock::now();
        co_await attempt(catalog->refresh(*store));
    } else {
        co_await attempt(catalog->refreshStocks(*store));
    }
}

Task<> SyncWorker::poke()
{
    co_await refreshCounts();
    // Started and not awaited, so the caller does not wait for the network.
    if (guard->isOnline())
        spawn(runSync());
}

Task<> SyncWorker::resume()
{
    // Cleared before the run, which sets it again if the service still refuses the session.
    needsLogin = false;
    co_await runSync();
}

Task<> SyncWorker::retryFailed(std::optional<QString> clientId)
{
    const auto rows = co_await db_->outbox(failedSales());
    for (const OutboxRow& row : rows) {
        // Without an id every failed sale is queued again. The last error stays on the row, and
        // the reset does not count as an attempt.
        if (!clientId || row.clientId == clientId)
            co_await db_->markResult(row.clientId, OutboxStatus::pending,
                                     {.countAttempt = false, .error = row.lastError});
    }
    co_await refreshCounts();
    co_await runSync();
}

Task<> SyncWorker::onForeground()
{
    // `tick` does nothing while the guard reports offline, so an outdated report is renewed first.
    // The catalogue is then refreshed whatever its age.
    if (!guard->isOnline())
        co_await guard->refresh();
    co_await tick(true);
}

void SyncWorker::didChangeAppLifecycleState(Qt::ApplicationState state)
{
    // On a desktop every other window that takes the focus makes the application inactive for a while: only a return
    // from hidden counts.
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
        isAway_ = true;
    else if (state == Qt::ApplicationActive && std::exchange(isAway_, false) && ticker_.isActive())
        spawn(onForeground());
}

} // namespace dg
