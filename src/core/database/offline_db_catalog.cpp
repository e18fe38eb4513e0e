#include "core/database/offline_db.h"

#include <QHash>

#include <span>

namespace dg {
namespace {

void upsertRows(Sql& sql, const QString& storeId, const QString& kind, std::span<const CatalogEntry> entries)
{
    const std::string statement =
        "INSERT OR REPLACE INTO Catalog(store_id, kind, id, name, code, value) VALUES (?, ?, ?, ?, ?, ?)";
    const SqlValue store = storeId;
    const SqlValue ofKind = kind;
    for (const CatalogEntry& entry : entries)
        sql.execute(statement, {store, ofKind, entry.id, entry.name, entry.code, entry.value});
}

void deleteRow(Sql& sql, const QString& storeId, const QString& kind, const QString& id)
{
    sql.execute("DELETE FROM Catalog WHERE store_id = ? AND kind = ? AND id = ?", {storeId, kind, id});
}

/// The rows of a kind become `entries`, in their order, which also orders the rows of one name. The longest start of
/// them that the file holds as it is and in that order stays where it is: a day's full download mostly leaves a shop
/// as it was, and writing it all again would send the whole catalogue through the journal and back into the file.
void replaceRows(Sql& sql, const QString& storeId, const QString& kind, const CatalogEntries& entries)
{
    QHash<QString, std::size_t> last;
    last.reserve(qsizetype(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        last[entries[i].id] = i;

    std::size_t kept = 0;
    qint64 keptUpTo = -1;
    bool isSame = true;
    // In the order of the rows, which the table keeps anyway, and so without a sort of the whole catalogue; and only
    // along the stretch of the table that holds the kind, not through the rows of the others.
    const SqlRow stretch =
        sql.first("SELECT min(rowid), max(rowid) FROM Catalog WHERE store_id = ? AND kind = ?", {storeId, kind})
            .value();
    sql.forEach("SELECT rowid, id, name, code, value FROM Catalog WHERE rowid BETWEEN ? AND ? AND +store_id = ? "
                "AND +kind = ? ORDER BY rowid",
                {stretch.at(0), stretch.at(1), storeId, kind}, [&](const SqlRow& row) {
                    if (!isSame || kept == entries.size())
                        return;
                    const CatalogEntry& entry = entries[kept];
                    isSame = last.value(entry.id) == kept && row.at(1).text() == entry.id
                             && row.at(2).optionalText() == entry.name && row.at(3).optionalText() == entry.code
                             && row.at(4).utf8() == entry.value;
                    if (isSame) {
                        keptUpTo = row.at(0).integer();
                        ++kept;
                    }
                });
    // The rest of the stretch, along the table and not along an index of the whole kind.
    sql.execute("DELETE FROM Catalog WHERE rowid BETWEEN ? AND ? AND +store_id = ? AND +kind = ?",
                {keptUpTo + 1, stretch.at(1), storeId, kind});
    upsertRows(sql, storeId, kind, std::span(entries).subspan(kept));
}

void updateMeta(Sql& sql, const QString& storeId, const CatalogMeta& meta)
{
    sql.execute("UPDATE CatalogMeta SET version = COALESCE(?, version), etag = COALESCE(?, etag), "
                "full_at = COALESCE(?, full_at), synced_at = COALESCE(?, synced_at), value = COALESCE(?, value) "
                "WHERE store_id = ?",
                {meta.version, meta.etag, meta.fullAt, meta.syncedAt, meta.value, storeId});
}

std::vector<QByteArray> selectValues(Sql& sql, const QString& storeId, const QString& kind, CatalogQuery query)
{
    std::string statement = "SELECT value FROM Catalog WHERE store_id = ? AND kind = ?";
    SqlValues values{storeId, kind};
    if (!query.name.isEmpty()) {
        statement += " AND name LIKE ?";
        values.emplace_back(QString(u'%' + query.name.remove(u'%') + u'%'));
    }
    values.emplace_back(query.limit.value_or(-1));

    std::vector<QByteArray> texts;
    for (const SqlRow& row : sql.query(statement + " ORDER BY name LIMIT ?", values))
        texts.push_back(row["value"].utf8());
    return texts;
}

} // namespace

Task<std::optional<CatalogMeta>> OfflineDb::catalogMeta(QString storeId)
{
    return guard([=](Sql& sql) -> std::optional<CatalogMeta> {
        const auto found = sql.first("SELECT * FROM CatalogMeta WHERE store_id = ?", {storeId});
        if (!found)
            return std::nullopt;
        const SqlRow& row = *found;
        return CatalogMeta{.version = row["version"].optionalText(),
                           .etag = row["etag"].optionalText(),
                           .fullAt = row["full_at"].optionalInteger(),
                           .syncedAt = row["synced_at"].optionalInteger(),
                           .value = row["value"].isNull() ? std::nullopt : std::optional(row["value"].utf8())};
    });
}

Task<std::optional<QString>> OfflineDb::catalogVersion(QString storeId)
{
    return guard([=](Sql& sql) {
        const auto found = sql.first("SELECT version FROM CatalogMeta WHERE store_id = ?", {storeId});
        return found ? (*found)["version"].optionalText() : std::nullopt;
    });
}

Task<> OfflineDb::touchCatalog(QString storeId, CatalogMeta meta)
{
    return guard([=](Sql& sql) { updateMeta(sql, storeId, meta); });
}

Task<> OfflineDb::replaceCatalog(QString storeId, EntriesByKind entries, CatalogMeta meta)
{
    return guard([=, entries = std::move(entries)](Sql& sql) {
        // The indexes of a big shop outgrow the usual cache, and then every insert reads and spills their pages. The
        // wider cache is for this write alone, and is handed back after a failed one too.
        const std::string usual =
            "PRAGMA cache_size = " + std::to_string(sql.first("PRAGMA cache_size").value().at(0).integer());
        sql.execute("PRAGMA cache_size = -65536");
        const auto write = [&] {
            for (const auto& [kind, rows] : entries)
                replaceRows(sql, storeId, kind, rows);
            sql.execute("INSERT OR REPLACE INTO CatalogMeta(store_id, version, etag, full_at, synced_at, value) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
                        {storeId, meta.version, meta.etag, meta.fullAt, meta.syncedAt, meta.value});
        };
        try {
            sql.transaction(write);
        } catch (const SqlError&) {
            sql.execute(usual);
            throw;
        }
        sql.execute(usual);
    });
}

Task<> OfflineDb::patchCatalog(QString storeId, EntriesByKind upserts, IdsByKind deletes, CatalogMeta meta)
{
    return transaction([=, upserts = std::move(upserts), deletes = std::move(deletes)](Sql& sql) {
        for (const auto& [kind, rows] : upserts)
            upsertRows(sql, storeId, kind, rows);
        for (const auto& [kind, ids] : deletes) {
            for (const QString& id : ids)
                deleteRow(sql, storeId, kind, id);
        }
        updateMeta(sql, storeId, meta);
    });
}

Task<> OfflineDb::upsertCatalog(QString storeId, QString kind, CatalogEntries entries)
{
    return transaction([=, entries = std::move(entries)](Sql& sql) { upsertRows(sql, storeId, kind, entries); });
}

Task<> OfflineDb::deleteCatalog(QString storeId, QString id)
{
    return guard([=](Sql& sql) { deleteRow(sql, storeId, CatalogKind::offlineCustomer, id); });
}

Task<std::optional<Json>> OfflineDb::catalogById(QString storeId, QString kind, QString id)
{
    return guard([=](Sql& sql) {
        std::optional<Json> value;
        if (const auto row =
                sql.first("SELECT value FROM Catalog WHERE store_id = ? AND kind = ? AND id = ?", {storeId, kind, id}))
            asObject(value.emplace(parseJson((*row)["value"].utf8())));
        return value;
    });
}

Task<std::vector<Json>> OfflineDb::catalog(QString storeId, QString kind, CatalogQuery query)
{
    return guard([=](Sql& sql) {
        std::vector<Json> values;
        for (const QByteArray& text : selectValues(sql, storeId, kind, query))
            asObject(values.emplace_back(parseJson(text)));
        return values;
    });
}

Task<std::vector<QByteArray>> OfflineDb::catalogTexts(QString storeId, QString kind)
{
    return guard([=](Sql& sql) { return selectValues(sql, storeId, kind, {}); });
}

} // namespace dg
