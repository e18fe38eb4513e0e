#pragma once

#include "base/large_json.h"
#include "core/database/offline_db.h"
#include "core/offline/variation_index.h"

// The service's answers, turned into what is written and what is indexed. This is work for a worker thread.

namespace dg {

struct VariationRows {
    CatalogEntries entries;
    std::vector<IndexedVariation> indexed;
};

struct StockRows {
    /// From a list of stock changes.
    static StockRows fromUpdate(const Json& stocks);

    void add(const Json& stock, QByteArray text);

    CatalogEntries entries;
    Quantities quantities;
};

struct CatalogDownload {
    /// Throws `ParseFailure`.
    static CatalogDownload read(const LargeJson& body);

    QString version;
    /// In a delta only those that changed.
    VariationRows variations;
    std::vector<QString> deleted;
    /// Always complete.
    StockRows stocks;
    std::optional<qint64> stockCursor;
    /// The settings blob, as JSON text.
    QByteArray settings;
};

struct CustomerPage {
    static CustomerPage read(const Json& body);

    QString version;
    CatalogEntries entries;
    std::vector<QString> deleted;
    qint64 lastPage = 1;
};

} // namespace dg
