#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace dg {

struct CatalogKind {
    static constexpr const char* variation = "variation";
    static constexpr const char* stock = "stock";
    static constexpr const char* customer = "customer";
    static constexpr const char* offlineCustomer = "offline_customer";
};

struct CatalogEntry {
    QString id;
    std::optional<QString> name;
    std::optional<QString> code;
    /// A JSON object, as text.
    QByteArray value;
};

using CatalogEntries = std::vector<CatalogEntry>;
using EntriesByKind = std::map<QString, CatalogEntries>;
using IdsByKind = std::map<QString, std::vector<QString>>;

/// What is known of one store's download. Times are milliseconds since the epoch.
struct CatalogMeta {
    std::optional<QString> version;
    std::optional<QString> etag;
    std::optional<qint64> fullAt;
    std::optional<qint64> syncedAt;
    /// The settings blob, as JSON text.
    std::optional<QByteArray> value;
};

} // namespace dg
