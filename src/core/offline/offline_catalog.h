#pragma once

#include "base/clock.h"
#include "base/observable.h"
#include "core/offline/cache_age.h"
#include "core/offline/indexed_catalog.h"
#include "core/offline/pricing/promo_rule.h"
#include "repository/r_offline/r_offline.h"
#include "repository/r_pos/model/checkout_model.h"
#include "repository/r_pos/model/setting_pos_model.h"

namespace dg {

/// The stock of each variation less what unsent sales have taken.
struct AvailableStock {
    Quantities stock;
    Quantities unsent;

    Decimal operator[](const QString& variationId) const
    {
        return stock.value(variationId) - unsent.value(variationId);
    }
};

struct ProductPage {
    std::vector<ProductModel> products;
    int total = 0;
};

/// Each store's copy of what the till needs to sell without the service.
class OfflineCatalog : public Shared {
public:
    OfflineCatalog(std::shared_ptr<ROffline> rOffline, std::shared_ptr<OfflineDb> db);

    /// Makes the store the current one.
    Task<> load(QString storeId);
    /// Downloads what has changed. A running refresh is shared, whichever store it is for.
    Task<bool> refresh(QString storeId);
    /// Refreshes, or accepts a copy that is recent enough, or fails with the reason.
    Task<> ensureFreshForShift(QString storeId);

    Task<> refreshStocks(QString storeId);
    /// The cursor only moves forward.
    Task<> applyStocks(QString storeId, Json stocks, std::optional<qint64> cursor);
    Task<qint64> stockCursor(QString storeId);

    Task<CustomerModel> createOfflineCustomer(QString storeId, QString name, std::optional<QString> phone,
                                              std::optional<QString> email);
    Task<std::vector<Json>> pendingCustomers(QString storeId);
    /// Gives a customer who was made offline, and that customer's unsent sales, the service's id.
    Task<> resolveCustomer(QString storeId, QString offlineId, QString serverId);

    // Of the current store.
    /// Older than any limit when the last contact lies ahead of the clock: its true age is unknown.
    std::optional<Duration> age() const;
    CacheAge state() const;
    /// Why nothing may be sold offline, if that is so.
    std::optional<QString> offlineRefusal() const;

    // From the settings blob of a store that was loaded or refreshed. A reference holds until the next of either.
    const Json& storeSettings(const QString& storeId) const;
    const Json& list(const QString& storeId, std::string_view key) const;
    const std::vector<PromoRule>& promoRules(const QString& storeId);
    std::vector<PosPaymentModel> payments(const QString& storeId) const;
    std::vector<ManualDiscountModel> discounts(const QString& storeId) const;
    std::vector<AdditionalCostModel> additionalCosts(const QString& storeId) const;
    std::chrono::hours shiftCacheLimit(const QString& storeId) const;

    Task<qint64> version(QString storeId);
    Task<std::optional<CachedVariation>> variation(QString storeId, QString id);
    /// The JSON of each of `ids` that the catalogue has.
    Task<std::map<QString, std::shared_ptr<const Json>>> variationJsons(QString storeId, std::vector<QString> ids);
    Task<std::optional<CachedVariation>> byBarcode(QString storeId, QString barcode);
    Task<AvailableStock> available(QString storeId);
    Task<ProductPage> products(QString storeId, CatalogSearch search);
    Task<std::optional<Json>> customer(QString storeId, QString id);
    /// Those made offline first.
    Task<std::vector<CustomerModel>> customers(QString storeId, QString name);

    /// The last contact for the current store; nothing when there never was one.
    Observable<std::optional<QDateTime>> lastSyncAt;
    Observable<bool> refreshing;

private:
    struct Blob {
        Json json;
        /// Read on first use.
        std::optional<std::vector<PromoRule>> rules;
    };

    Task<bool> runRefresh(QString storeId);
    Task<> storeDownload(QString storeId, CatalogFetch fetch, CatalogMeta meta, bool full);
    Task<> refreshCustomers(QString storeId, bool full);
    void holdBlob(const QString& storeId, const std::optional<QByteArray>& text);
    const Json& blobMember(const QString& storeId, std::string_view key) const;

    std::shared_ptr<ROffline> rOffline_;
    std::shared_ptr<OfflineDb> db_;
    std::shared_ptr<IndexedCatalog> rows_;
    std::optional<QString> current_;
    std::map<QString, Blob> blobs_;
    SingleFlight<bool> refresh_;
    QString refreshedStore_;
};

} // namespace dg
