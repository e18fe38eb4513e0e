#pragma once

#include "core/offline/catalog_download.h"

namespace dg {

/// The variation and stock rows of the database, with a copy in memory for the till's lookups. All their writes pass
/// through here, and reach the copy once they are on the disk.
class IndexedCatalog : public Shared {
public:
    using Variations = std::shared_ptr<const VariationIndex>;

    explicit IndexedCatalog(std::shared_ptr<OfflineDb> db) : db_(std::move(db)) {}

    /// Reads this store's rows ahead of the first scan, and forgets those of the others. Never fails.
    Task<> prepare(QString storeId);

    Task<Variations> variations(const QString& storeId);
    Task<Quantities> stocks(const QString& storeId);

    Task<> replace(QString storeId, CatalogDownload full, CatalogMeta meta);
    Task<> patch(QString storeId, CatalogDownload delta, CatalogMeta meta);
    Task<> upsertStocks(QString storeId, StockRows rows);

private:
    // Tasks, so that a write can follow a copy that is still being made.
    struct Copy {
        std::optional<Task<Variations>> variations;
        std::optional<Task<Quantities>> stocks;
    };

    std::shared_ptr<OfflineDb> db_;
    std::map<QString, Copy> copies_;
};

} // namespace dg
