/*
 * Keeps each store's downloaded catalogue current and tells how old it is. A refresh reads the
 * stored metadata, asks the service for what has changed, writes the rows through rows_ and then
 * fetches the customers page by page under a version of their own. The settings blob is also held
 * in memory, for the getters that do not wait. Refreshes run one at a time through refresh_, while
 * current_ and lastSyncAt describe the current store alone, so the age checks mean something only
 * after a load or refresh.
 */
#include "core/offline/offline_catalog.h"

#include "base/memory.h"
#include "base/random.h"

#include <QScopeGuard>

namespace dg {
namespace {

// The bounds belong to the younger state: exactly 24 h is still fresh, exactly 72 h is still
// stale, and only beyond that is a copy expired.
constexpr Duration freshFor = 24h;
constexpr Duration fullDownloadEvery = 24h;
// The text in offlineRefusal names these 72 hours too, so both change together.
constexpr Duration expiresAfter = 72h;
/// Of 500 customers each.
constexpr qint64 maxCustomerPages = 2000;
/// How far ahead of the clock a sync time may lie before the clock counts as moved back.
constexpr Duration clockSlack = 5min;

QString cursorKey(const QString& storeId)
{
    return "stock_cursor:" + storeId;
}

/// 0 for what is missing or no integer.
qint64 integerOf(const std::optional<QString>& text)
{
    return text ? text->toLongLong() : 0;
}

} // namespace

OfflineCatalog::OfflineCatalog(std::shared_ptr<ROffline> rOffline, std::shared_ptr<OfflineDb> db)
    : rOffline_(std::move(rOffline)), db_(std::move(db)), rows_(std::make_shared<IndexedCatalog>(db_))
{}

Task<> OfflineCatalog::load(QString storeId)
{
    current_ = storeId;
    auto stored = db_->catalogMeta(storeId);
    // Not awaited: load ends once the metadata is in, while the rows may still be in preparation.
    spawn(rows_->prepare(storeId));
    const CatalogMeta meta = (co_await stored).value_or(CatalogMeta());
    lastSyncAt = meta.syncedAt ? std::optional(QDateTime::fromMSecsSinceEpoch(*meta.syncedAt)) : std::nullopt;
    holdBlob(storeId, meta.value);
}

// Without text the blob held so far stays. Text that is no JSON counts as a database failure,
// which ensureFreshForShift lets pass.
void OfflineCatalog::holdBlob(const QString& storeId, const std::optional<QByteArray>& text)
{
    if (!text)
        return;
    auto json = tryParseJson(*text);
    if (!json)
        throw DatabaseFailure();
    // A whole new Blob also drops the promo rules read from the old one, so promoRules reads them
    // again.
    blobs_[storeId] = {std::move(*json)};
}

Task<bool> OfflineCatalog::refresh(QString storeId)
{
    return refresh_.run([&] { return runRefresh(storeId); });
}

Task<bool> OfflineCatalog::runRefresh(QString storeId)
{
    // Lets ensureFreshForShift tell whose refresh it has joined, as refresh itself does not say.
    refreshedStore_ = storeId;
    refreshing = true;
    // A guard, since each wait below may throw and would leave the flag on.
    const auto done = qScopeGuard([this] { refreshing = false; });

    const CatalogMeta meta = (co_await db_->catalogMeta(storeId)).value_or(CatalogMeta());
    // A full download asks from version 0 and sends no etag, so there is nothing for the service
    // to match against. With the last full one 25 h ago it is due, with 23 h a patch will do.
    const bool full = !meta.fullAt || Duration(Clock::nowMs() - *meta.fullAt) > fullDownloadEvery;
    CatalogFetch fetch =
        co_await rOffline_->catalog(storeId, full ? 0 : integerOf(meta.version), full ? std::nullopt : meta.etag);

    const qint64 now = Clock::nowMs();
    if (fetch.body) {
        // A patch carries the old fullAt on; setting it to now would put off the next full
        // download for as long as patches keep coming.
        const CatalogMeta next{.etag = fetch.etag, .fullAt = full ? now : meta.fullAt, .syncedAt = now};
        co_await storeDownload(storeId, std::move(fetch), next, full);
    } else {
        co_await db_->touchCatalog(storeId, {.syncedAt = now});
        // The rows stay as they are, but a store refreshed without a load has no blob in memory
        // yet.
        holdBlob(storeId, meta.value);
    }
    co_await refreshCustomers(storeId, full);
    spawn(releaseFreeMemory());

    // Refreshing another store leaves these two alone. If no store is current yet, this one
    // becomes it.
    if (current_.value_or(storeId) == storeId) {
        current_ = storeId;
        lastSyncAt = QDateTime::fromMSecsSinceEpoch(now);
    }
    co_return true;
}

Task<> OfflineCatalog::storeDownload(QString storeId, CatalogFetch fetch, CatalogMeta meta, bool full)
{
    CatalogDownload download =
        co_await Worker::shared().run([body = std::move(*fetch.body)] { return CatalogDownload::read(body); });
    meta.version = download.version;
    meta.value = download.settings;
    // Read out now, because download is moved away below.
    const auto cursor = download.stockCursor;

    if (full)
        co_await rows_->replace(storeId, std::move(download), meta);
    else
        co_await rows_->patch(storeId, std::move(download), meta);
    // Only after the rows are written, so that a failed write leaves the former settings in use.
    holdBlob(storeId, meta.value);
    // Backwards too: the stock rows are now those of this answer.
    if (cursor)
        co_await db_->setValue(cursorKey(storeId), QString::number(*cursor));
}

// Gathers all pages in memory and writes once at the end, so a page that fails leaves the stored
// customers and their version as they were.
Task<> OfflineCatalog::refreshCustomers(QString storeId, bool full)
{
    const QString versionKey = "customers_version:" + storeId;
    const qint64 since = full ? 0 : integerOf(co_await db_->getValue(versionKey));

    QString version;
    EntriesByKind entries;
    IdsByKind deleted;
    // `last` starts at 1 so that the first page is asked for, and each answer sets it anew: a
    // stated 3 reads pages 1, 2 and 3, and a 0 ends the loop.
    for (qint64 number = 1, last = 1; number <= last; ++number) {
        Json body = co_await rOffline_->customers(storeId, int(number), since);
        CustomerPage page =
            co_await Worker::shared().run([body = std::move(body)] { return CustomerPage::read(body); });
        // The version of page 1 is kept, not a later one, so the next refresh asks from the point
        // where this download began.
        if (number == 1)
            version = page.version;
        std::ranges::move(page.entries, std::back_inserter(entries[CatalogKind::customer]));
        std::ranges::move(page.deleted, std::back_inserter(deleted[CatalogKind::customer]));
        // Pages may come back empty while customers are removed, so the stated count decides; only a count beyond any
        // shop's ends at an empty page, so that it cannot keep the download going for good.
        const bool isEmpty = page.entries.empty() && page.deleted.empty();
        last = isEmpty && page.lastPage > maxCustomerPages ? 0 : page.lastPage;
    }

    if (full) {
        // Read again, since the metadata has to go back with the version, etag and settings that
        // storeDownload may just have written.
        CatalogMeta meta = (co_await db_->catalogMeta(storeId)).value_or(CatalogMeta());
        meta.syncedAt = Clock::nowMs();
        co_await db_->replaceCatalog(storeId, std::move(entries), meta);
    } else {
        co_await db_->patchCatalog(storeId, std::move(entries), std::move(deleted), {.syncedAt = Clock::nowMs()});
    }
    // Last, so that after a failed write the old version stands and the same changes are asked for
    // again.
    co_await db_->setValue(versionKey, version);
}

Task<> OfflineCatalog::ensureFreshForShift(QString storeId)
{
    // A device that cannot keep a copy at all cannot sell offline either, and must still sell online.
    if (current_ != storeId && (co_await attempt(load(storeId))).failedWith<DatabaseFailure>())
        co_return;
    // Another store's refresh says nothing about this one's copy.
    while (refresh_.isRunning() && refreshedStore_ != storeId)
        co_await attempt(refresh(storeId));
    // Other failures, such as having no connection, are not final here: the age of the copy
    // decides below.
    const auto refreshed = co_await attempt(refresh(storeId));
    if (refreshed || refreshed.failedWith<DatabaseFailure>())
        co_return;

    const auto copyAge = age();
    if (!copyAge)
        throw ClientFailure("Katalog offline belum diunduh. Hubungkan ke server sebelum membuka shift.", 422);
    // A copy exactly at the limit passes. A clock set back makes age() return the greatest
    // duration, which fails here.
    if (const auto limit = shiftCacheLimit(storeId); *copyAge > limit) {
        throw ClientFailure(
            QString("Katalog offline lebih dari %1 jam. Perbarui katalog sebelum membuka shift.").arg(limit.count()),
            422);
    }
}

Task<qint64> OfflineCatalog::version(QString storeId)
{
    co_return integerOf(co_await db_->catalogVersion(storeId));
}

Task<qint64> OfflineCatalog::stockCursor(QString storeId)
{
    co_return integerOf(co_await db_->getValue(cursorKey(storeId)));
}

Task<> OfflineCatalog::refreshStocks(QString storeId)
{
    Json answer = co_await rOffline_->stocks(storeId, co_await stockCursor(storeId));
    const auto cursor = ifInteger(member(answer, "stock_cursor"));
    co_await applyStocks(storeId, std::move(answer["stocks"]), cursor);
}

Task<> OfflineCatalog::applyStocks(QString storeId, Json stocks, std::optional<qint64> cursor)
{
    StockRows rows =
        co_await Worker::shared().run([stocks = std::move(stocks)] { return StockRows::fromUpdate(stocks); });
    if (!rows.entries.empty())
        co_await rows_->upsertStocks(storeId, std::move(rows));
    // Read again after the rows are in, since a refresh may have moved the cursor meanwhile. With
    // 150 stored, 120 changes nothing and 160 is written.
    if (cursor && *cursor > co_await stockCursor(storeId))
        co_await db_->setValue(cursorKey(storeId), QString::number(*cursor));
}

Task<CustomerModel> OfflineCatalog::createOfflineCustomer(QString storeId, QString name, std::optional<QString> phone,
                                                          std::optional<QString> email)
{
    // The id is made on the device and stands until resolveCustomer trades it for the service's.
    const QString id = randomUuid();
    const Json value{{"id", id},       {"name", name},        {"phone", phone},
                     {"email", email}, {"store_id", storeId}, {"offline", true}};
    co_await db_->upsertCatalog(storeId, CatalogKind::offlineCustomer,
                                {{.id = id, .name = name, .value = dumpJson(value)}});
    co_return CustomerModel{.id = id, .name = name, .phone = phone};
}

Task<std::vector<Json>> OfflineCatalog::pendingCustomers(QString storeId)
{
    return db_->catalog(storeId, CatalogKind::offlineCustomer);
}

Task<> OfflineCatalog::resolveCustomer(QString storeId, QString offlineId, QString serverId)
{
    if (serverId.isEmpty())
        co_return;
    // Read before the remap. It may be gone, for instance after an earlier call for the same
    // customer, and the sales are remapped even so.
    auto made = co_await db_->catalogById(storeId, CatalogKind::offlineCustomer, offlineId);
    if (offlineId != serverId)
        co_await db_->remapCustomer(offlineId, serverId);
    if (!made)
        co_return;
    // A record already downloaded under the service's id is kept rather than overwritten with what
    // was typed offline.
    if (!co_await db_->catalogById(storeId, CatalogKind::customer, serverId)) {
        (*made)["id"] = serverId;
        made->erase("offline");
        co_await db_->upsertCatalog(
            storeId, CatalogKind::customer,
            {{.id = serverId, .name = ifText(member(*made, "name")), .value = dumpJson(*made)}});
    }
    co_await db_->deleteCatalog(storeId, offlineId);
}

std::optional<Duration> OfflineCatalog::age() const
{
    const auto& last = lastSyncAt();
    if (!last)
        return std::nullopt;
    const Duration since(Clock::nowMs() - last->toMSecsSinceEpoch());
    // A contact in the future means the clock went back, and says nothing of how old the copy really is.
    if (since < -clockSlack)
        return Duration::max();
    // Within the slack a contact ahead of the clock counts as age zero: 2 minutes ahead gives 0,
    // 10 minutes ahead has already returned the maximum.
    return std::max(since, Duration::zero());
}

CacheAge OfflineCatalog::state() const
{
    const auto copyAge = age();
    if (!copyAge)
        return CacheAge::none;
    if (*copyAge > expiresAfter)
        return CacheAge::expired;
    return *copyAge <= freshFor ? CacheAge::fresh : CacheAge::stale;
}

std::optional<QString> OfflineCatalog::offlineRefusal() const
{
    switch (state()) {
    case CacheAge::none: return "Katalog offline belum diunduh. Hubungkan ke server sekali dulu.";
    case CacheAge::expired: return "Data offline lebih dari 72 jam. Sinkronkan dulu sebelum berjualan offline.";
    // Fresh and stale alike: a stale copy may still sell.
    default: return std::nullopt;
    }
}

} // namespace dg
