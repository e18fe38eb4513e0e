#pragma once

#include "core/database/catalog_entry.h"
#include "core/database/conflict_entry.h"
#include "core/database/outbox_row.h"
#include "core/database/secure_db_key_store.h"
#include "core/errors/guard_storage.h"

#include <QHash>

namespace dg {

/// Before a sale's key, the key-value entry of the hold that its cart left to settle.
inline const QString holdPrefix = QStringLiteral("held_order:");

struct StockLine {
    QString variationId;
    Decimal baseQty;
};

/// Quantities in base units, by variation id.
using Quantities = QHash<QString, Decimal>;

struct OutboxQuery {
    /// Nothing means every status.
    std::optional<QStringList> statuses;
    int limit = 200;
};

struct SyncOutcome {
    /// Nothing keeps the stored list, as it does the stored invoice and transaction id.
    std::optional<QStringList> conflicts;
    bool countAttempt = true;
    /// Nothing clears the stored one.
    std::optional<QString> error;
    std::optional<QString> invoice;
    std::optional<QString> txId;
};

struct CatalogQuery {
    QString name;
    std::optional<int> limit;
};

/// "offline.db": the catalogue copy, the outbox and the sync warnings. Every error comes out as a `Failure`, and a
/// write that has completed is on the disk.
class OfflineDb : public Shared {
public:
    /// With a factory the file is a plain one in its folder. Without, it is encrypted and lies in `keyedFolder`.
    explicit OfflineDb(std::shared_ptr<SecureDbKeyStore> keys, std::optional<DatabaseFactory> factory = {});

    static QString keyedFolder();

    /// Lets go of the file, which nothing else may open while this holds it. Any later operation fails.
    void close();

    /// Runs `step` on the database's thread.
    template <class Step, class Result = std::invoke_result_t<Step, Sql&>>
    Task<Result> guard(Step step)
    {
        return guardStorage(run<Result>(std::move(step)));
    }

    /// Takes the next sequence number and stores the sale with its stock lines, and the hold that its cart leaves to
    /// settle, or does nothing at all. `build` runs on the database's thread.
    Task<OutboxRow> enqueue(std::function<OutboxRow(qint64 sequence)> build, std::vector<StockLine> stock,
                            std::optional<UnsettledHold> hold = {});
    /// Newest first.
    Task<std::vector<OutboxRow>> outbox(OutboxQuery query = {});
    /// The oldest sales that wait to be sent.
    Task<std::vector<OutboxRow>> pending(int limit = 50);
    Task<std::optional<OutboxRow>> outboxRow(QString clientId);
    Task<> markResult(QString clientId, QString status, SyncOutcome outcome = {});
    Task<> purgeSynced();
    Task<int> unsentCount();
    /// What the store's unsent sales hold back. After the first call it is answered from memory.
    Task<Quantities> unsentStock(QString storeId);
    /// Returns the number of unsent sales that changed.
    Task<int> remapCustomer(QString offlineId, QString serverId);

    /// For a sale that was made online; an offline one's goes in with it.
    Task<> keepHold(UnsettledHold hold);
    /// Oldest first.
    Task<std::vector<UnsettledHold>> unsettledHolds();
    Task<int> holdsToSettle();
    Task<> settledHold(QString clientId);
    /// Puts a notice in the place of the hold to settle, in one step: its order may still be open, and nothing here can
    /// remove it.
    Task<> leaveOrderOpen(QString clientId, QString offlineNo, QString message);

    Task<> addConflict(QString clientId, QString kind, QString message, QString offlineNo);
    /// The newest 200, newest first.
    Task<std::vector<ConflictEntry>> conflicts();
    Task<int> unseenConflicts();
    Task<> markConflictsSeen();

    Task<std::optional<QString>> getValue(QString key);
    Task<> setValue(QString key, QString value);
    Task<QString> deviceCode();

    Task<std::optional<CatalogMeta>> catalogMeta(QString storeId);
    /// The version of the meta row alone, without its settings.
    Task<std::optional<QString>> catalogVersion(QString storeId);
    /// Updates the members that are given.
    Task<> touchCatalog(QString storeId, CatalogMeta meta);
    /// Replaces the named kinds and the whole meta row.
    Task<> replaceCatalog(QString storeId, EntriesByKind entries, CatalogMeta meta);
    Task<> patchCatalog(QString storeId, EntriesByKind upserts, IdsByKind deletes, CatalogMeta meta);
    Task<> upsertCatalog(QString storeId, QString kind, CatalogEntries entries);
    /// Deletes a customer that was made offline.
    Task<> deleteCatalog(QString storeId, QString id);
    Task<std::optional<Json>> catalogById(QString storeId, QString kind, QString id);
    /// Ordered by name.
    Task<std::vector<Json>> catalog(QString storeId, QString kind, CatalogQuery query = {});
    /// All values of a kind in the same order, still as text.
    Task<std::vector<QByteArray>> catalogTexts(QString storeId, QString kind);

private:
    /// The first opening counts for good, also a failed one.
    Task<std::shared_ptr<Database>> db();
    Task<std::shared_ptr<Database>> open();
    static Task<std::shared_ptr<Database>> refuse();
    /// Finishes a repair that ended half way, from whichever file holds its sales. Deletes nothing that may hold
    /// a sale that is not also in the file that stays.
    static Task<> resume(DatabaseFactory files, QString key);
    /// Sets a damaged file aside under a new name and starts a new one with what could still be read of it.
    static Task<std::shared_ptr<Database>> repair(DatabaseFactory files, QString key);
    /// Whether the file's pages hold together, read without writing into it or its log.
    static Task<bool> isSound(DatabaseFactory files, QString name, QString key);
    static void create(Sql& sql);
    static void createIfNew(Sql& sql);

    static inline const QString fileName = "offline.db";

    template <class Result, class Step>
    Task<Result> run(Step step)
    {
        const auto database = co_await db();
        co_return co_await database->run(std::move(step));
    }

    template <class Step>
    auto transaction(Step step)
    {
        return guard([step = std::move(step)](Sql& sql) { return sql.transaction([&] { return step(sql); }); });
    }

    Task<> execute(std::string statement, SqlValues values = {});
    Task<int> count(std::string statement, SqlValues values = {});

    static std::optional<QString> readValue(Sql& sql, const QString& key);
    static void writeValue(Sql& sql, const QString& key, const QString& value);
    static void writeHold(Sql& sql, const UnsettledHold& hold);

    std::shared_ptr<SecureDbKeyStore> keys_;
    std::optional<DatabaseFactory> factory_;
    std::optional<Task<std::shared_ptr<Database>>> opening_;
    bool closed_ = false;
    std::optional<QString> deviceCode_;
    /// By store. Steps end in the order in which they ran, so these sums see each write exactly once.
    std::map<QString, Quantities> unsentStock_;
};

} // namespace dg
