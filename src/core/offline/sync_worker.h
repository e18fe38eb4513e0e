#pragma once

#include "core/network/connectivity_guard.h"
#include "core/offline/current_store.h"
#include "core/offline/offline_catalog.h"

namespace dg {

/// What the worker needs to keep the catalogue fresh too. Either may be left out.
struct SyncWorkerOptions {
    std::shared_ptr<OfflineCatalog> catalog;
    CurrentStore storeId;
};

/// Sends the outbox. A sale leaves "pending" only on the service's answer, and the service knows a repeated one by its
/// client id, so a lost answer neither loses a sale nor doubles it.
class SyncWorker : public Shared {
public:
    SyncWorker(std::shared_ptr<ROffline> rOffline, std::shared_ptr<OfflineDb> db,
               std::shared_ptr<ConnectivityGuard> guard, std::function<Task<bool>()> hasSession,
               SyncWorkerOptions options = {});

    static QString conflictLabel(const QString& code, const std::optional<QString>& invoice = {});

    Task<> start();
    void onClose();

    /// Returns the number of sales that were settled. A run that is under way is shared.
    Task<int> runSync();
    Task<> tick(bool forceCatalog = false);
    Task<> refreshCounts();
    /// After an offline sale was saved.
    Task<> poke();
    /// After a store was chosen.
    Task<> resume();
    /// Sends that failed sale again, or all of them.
    Task<> retryFailed(std::optional<QString> clientId = {});
    Task<> onForeground();
    /// For `QGuiApplication::applicationStateChanged`, and a minimised window as hidden. A return to active from hidden
    /// or suspended counts between `start` and `onClose`.
    void didChangeAppLifecycleState(Qt::ApplicationState state);

    const std::shared_ptr<ConnectivityGuard> guard;
    const std::shared_ptr<OfflineCatalog> catalog;
    const std::function<Task<bool>()> hasSession;
    const CurrentStore storeId;

    /// Pending and failed sales.
    Observable<int> unsent;
    /// At most 200.
    Observable<int> failed;
    Observable<int> unseenConflicts;
    Observable<bool> syncing;
    Observable<bool> needsLogin;
    Observable<std::optional<QString>> lastError;
    Observable<std::optional<QDateTime>> lastSyncAt;
    std::optional<QDateTime> lastCatalogAt;

private:
    Task<int> run();
    /// Sends one batch, and returns how many of its sales were settled.
    Task<int> pass(QString deviceCode);
    Task<Json> customersFor(QString store, QSet<QString> usedIds);
    Task<> onBatchFailure(std::vector<OutboxRow> batch, std::exception_ptr error);
    Task<> applyToCatalog(QString store, SyncBatch answer);
    /// Returns whether the sale is settled.
    Task<bool> record(OutboxRow row, std::optional<SyncItemResult> result);
    Task<> refuse(OutboxRow row, std::optional<QString> reason);
    Task<> afterSettling();
    /// Removes the orders that holds of sold carts may have left open, once their sales are at the service.
    Task<> settleHolds();
    /// The store whose catalogue is to be kept fresh.
    std::optional<QString> catalogStore() const;

    std::shared_ptr<ROffline> rOffline_;
    std::shared_ptr<OfflineDb> db_;
    Subscription recovery_;
    Timer ticker_;
    SingleFlight<int> run_;
    bool isAway_ = false;
};

} // namespace dg
