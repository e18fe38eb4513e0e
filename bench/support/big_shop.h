#pragma once

#include "core/offline/offline_sales.h"

namespace dg::bench {

/// The shop that the speed limits are stated for. It is the same on every run.
struct BigShop {
    int variations = 20'000;
    int customers = 5'000;
    int promoRules = 200;
    int unsentSales = 1'000;

    /// The catalogue answer with a "customers" list, as the sandbox's `--catalog` takes it.
    Json toJson() const;
    /// Writes `toJson()` to `path` in another run of dagangora-bench, and waits for it. Built here, the catalogue
    /// would leave hundreds of megabytes of freed blocks in this thread's heap, which a till's UI thread never holds,
    /// and every later trim of that heap would walk them under its lock.
    void writeCatalog(const QString& path) const;
    /// That other run, when the arguments of dagangora-bench ask for it.
    static std::optional<int> writeCatalogIfAsked(const QStringList& arguments);
    /// Leaves `unsentSales` in the outbox. The store's catalogue must be this shop's.
    void queueSales(OfflineSales& sales, const QString& storeId) const;

    /// Any number names some variation.
    QString barcode(int number) const;
    /// Different for each seed, and paid in cash by a customer with a level.
    EnPricingPreviewParam cart(int lines, int seed) const;
    /// Such a cart, priced and ready to be saved.
    OfflineSale sale(OfflineSales& sales, const QString& storeId, int lines, int seed) const;
};

} // namespace dg::bench
