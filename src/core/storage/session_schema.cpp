/*
 * Brings the tables to version 3 from whatever version the file reports. A new file, version 0,
 * gets every table, version 1 gets a new column and reduced user rows, and version 2 gets only
 * PosCart. plainTokens has to run before the upgrade, which drops the tokens from the user rows.
 */
#include "core/storage/session_schema.h"

#include "base/json.h"

namespace dg::sessionSchema {
namespace {

constexpr int currentVersion = 3;

std::vector<SqlRow> userRows(Sql& sql)
{
    // Rows holding NULL or a blob are skipped. The order by id puts the token of the newest row
    // last.
    return sql.query("SELECT id, value FROM User WHERE typeof(value) = 'text' ORDER BY id");
}

void createTables(Sql& sql)
{
    sql.execute("CREATE TABLE User(id INTEGER PRIMARY KEY AUTOINCREMENT, value TEXT)");
    sql.execute("CREATE TABLE Store(id INTEGER PRIMARY KEY AUTOINCREMENT, value TEXT)");
    sql.execute("CREATE TABLE Device(id TEXT PRIMARY KEY, ip TEXT, name TEXT, auto_print INTEGER, bt_address TEXT, "
                "type TEXT, paper_size TEXT)");
}

void upgradeFromVersion1(Sql& sql)
{
    sql.execute("ALTER TABLE Device ADD COLUMN paper_size TEXT");
    for (const SqlRow& row : userRows(sql)) {
        const auto session = tryParseJson(row["value"].utf8());
        if (!session) {
            sql.execute("DELETE FROM User WHERE id = ?", {row["id"]});
        } else if (session->is_object()) {
            // Only the detail object is kept, so {"token":"a","detail":{"id":1}} becomes {"id":1}.
            // Without such an object the row becomes {}.
            const Json& detail = member(*session, "detail");
            sql.execute("UPDATE User SET value = ? WHERE id = ?",
                        {detail.is_object() ? dumpJson(detail) : "{}", row["id"]});
        }
    }
}

} // namespace

QStringList plainTokens(Sql& sql)
{
    QStringList tokens;
    if (sql.version() != 1)
        return tokens;
    for (const SqlRow& row : userRows(sql)) {
        if (const auto session = tryParseJson(row["value"].utf8()))
            tokens.append(ifText(member(*session, "token")).value_or(QString()));
    }
    // Sessions without a token text were added as null strings. Qt treats null and empty strings
    // as equal, so this drops both.
    tokens.removeAll(QString());
    return tokens;
}

void upgrade(Sql& sql)
{
    const int version = sql.version();
    if (version >= currentVersion)
        return;

    if (version == 1) {
        // Tokens of earlier sign-ins linger in free space, and the present one would join them.
        sql.execute("PRAGMA secure_delete = ON");
        // SQLite refuses VACUUM inside a transaction, so it has to come before the one below.
        sql.execute("VACUUM");
    }
    sql.transaction([&] {
        if (version == 0)
            createTables(sql);
        else if (version == 1)
            upgradeFromVersion1(sql);
        sql.execute("CREATE TABLE PosCart(store_id TEXT PRIMARY KEY, value TEXT)");
        sql.setVersion(currentVersion);
    });
    // Runs after the commit, as the write-ahead log could otherwise still hold pages with the old
    // rows.
    if (version == 1)
        sql.execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

} // namespace dg::sessionSchema
