/*
 * Opens the offline database on first use, makes its tables or has a damaged file repaired, and
 * gives the rest of the class its basic reads and writes. An operation passes a step to `guard`,
 * which waits for `db()` and then runs the step on the database's thread. Callers share the one
 * opening task that `db()` keeps, until `close()` drops it and later calls are refused.
 */
#include "core/database/offline_db.h"

#include "base/clock.h"
#include "base/random.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace dg {
namespace {

// Run in this order and only for a new file, so a change here does not reach a file that already
// has version 1. The column order of Outbox matters too: `enqueue` inserts its sixteen values by
// position.
constexpr const char* schema[] = {
    "CREATE TABLE Catalog(store_id TEXT NOT NULL, kind TEXT NOT NULL, id TEXT NOT NULL, name TEXT, code TEXT, "
    "value TEXT NOT NULL, PRIMARY KEY(store_id, kind, id))",
    "CREATE INDEX catalog_name ON Catalog(store_id, kind, name)",
    "CREATE TABLE CatalogMeta(store_id TEXT PRIMARY KEY, version TEXT, etag TEXT, full_at INTEGER, synced_at INTEGER, "
    "value TEXT)",
    "CREATE TABLE Outbox(client_id TEXT PRIMARY KEY, store_id TEXT NOT NULL, shift_id TEXT, "
    "offline_no TEXT NOT NULL UNIQUE, payload TEXT NOT NULL, receipt TEXT NOT NULL, total TEXT NOT NULL, "
    "sold_at TEXT NOT NULL, status TEXT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, last_error TEXT, "
    "server_invoice TEXT, server_tx_id TEXT, conflicts TEXT, created_at INTEGER, updated_at INTEGER)",
    "CREATE INDEX outbox_status ON Outbox(status, sold_at)",
    "CREATE TABLE OutboxStock(client_id TEXT NOT NULL, store_id TEXT NOT NULL, variation_id TEXT NOT NULL, "
    "base_qty TEXT NOT NULL)",
    "CREATE INDEX outbox_stock ON OutboxStock(store_id, variation_id)",
    "CREATE TABLE Kv(key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE Conflict(id INTEGER PRIMARY KEY AUTOINCREMENT, client_id TEXT NOT NULL, offline_no TEXT, "
    "kind TEXT NOT NULL, message TEXT, seen INTEGER NOT NULL DEFAULT 0, created_at INTEGER)",
};

QString newDeviceCode()
{
    // No I, O, 0 or 1, which are misread on a receipt. Its length divides 256, so every character is as likely.
    const QString alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    // The cast keeps the index from going negative where char is signed: the byte 0xFF gives 255 %
    // 32 = 31, the last character, and not -1.
    for (const char byte : randomBytes(6))
        code += alphabet[quint8(byte) % alphabet.size()];
    return code;
}

} // namespace

void OfflineDb::create(Sql& sql)
{
    for (const char* statement : schema)
        sql.execute(statement);
    sql.setVersion(1);
}

void OfflineDb::createIfNew(Sql& sql)
{
    // One transaction, since a half-made schema would stop the next start: its CREATE statements
    // fail on tables that exist already.
    if (sql.version() == 0)
        sql.transaction([&] { create(sql); });
}

OfflineDb::OfflineDb(std::shared_ptr<SecureDbKeyStore> keys, std::optional<DatabaseFactory> factory)
    : keys_(std::move(keys)), factory_(std::move(factory))
{}

QString OfflineDb::keyedFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/keyed-databases";
}

Task<std::shared_ptr<Database>> OfflineDb::db()
{
    if (closed_)
        return refuse();
    // The task itself is kept, not its result, so callers that arrive during the opening wait for
    // the same one and do not open an exclusive file twice.
    if (!opening_)
        opening_ = open();
    return *opening_;
}

Task<std::shared_ptr<Database>> OfflineDb::refuse()
{
    throw DatabaseFailure();
    // Never reached, but it makes this a coroutine, so the failure comes out when the task is
    // awaited and not at the call.
    co_return nullptr;
}

void OfflineDb::close()
{
    // A step that is running keeps the file until it ends.
    closed_ = true;
    opening_.reset();
}

Task<std::shared_ptr<Database>> OfflineDb::open()
{
    QString key;
    if (!factory_)
        key = co_await keys_->key();
    const DatabaseFactory files = factory_.value_or(DatabaseFactory{keyedFolder()});
    // Has to come before the check for the file: a repair that was cut short may have left the
    // sales under its temporary name, and a new, empty file would otherwise be made in their
    // place.
    co_await resume(files, key);
    // Checked before it is opened for writing: closing that would fold the log into a damaged file.
    if (QFile::exists(QDir(files.folder).filePath(fileName))) {
        if (!co_await isSound(files, fileName, key))
            co_return co_await repair(files, key);
    }
    std::shared_ptr<Database> database = files.open(fileName, key, SqlAccess::exclusive);
    co_await database->run(createIfNew);
    co_return database;
}

Task<> OfflineDb::execute(std::string statement, SqlValues values)
{
    return guard([=](Sql& sql) { sql.execute(statement, values); });
}

Task<int> OfflineDb::count(std::string statement, SqlValues values)
{
    // COUNT gives a row even when nothing matches, so there is a value to take. The statement has
    // to name its result `n`.
    return guard([=](Sql& sql) { return int(sql.first(statement, values).value()["n"].integer()); });
}

Task<> OfflineDb::addConflict(QString clientId, QString kind, QString message, QString offlineNo)
{
    return execute("INSERT INTO Conflict(client_id, offline_no, kind, message, seen, created_at) "
                   "VALUES (?, ?, ?, ?, 0, ?)",
                   {clientId, offlineNo, kind, message, Clock::nowMs()});
}

Task<std::vector<ConflictEntry>> OfflineDb::conflicts()
{
    return guard(
        [](Sql& sql) { return sql.queryAs<ConflictEntry>("SELECT * FROM Conflict ORDER BY id DESC LIMIT 200"); });
}

Task<int> OfflineDb::unseenConflicts()
{
    return count("SELECT COUNT(*) AS n FROM Conflict WHERE seen = 0");
}

Task<> OfflineDb::markConflictsSeen()
{
    return execute("UPDATE Conflict SET seen = 1");
}

std::optional<QString> OfflineDb::readValue(Sql& sql, const QString& key)
{
    const auto row = sql.first("SELECT value FROM Kv WHERE key = ?", {key});
    // A missing key and a stored NULL both come back as nothing.
    return row ? (*row)["value"].optionalText() : std::nullopt;
}

void OfflineDb::writeValue(Sql& sql, const QString& key, const QString& value)
{
    sql.execute("INSERT OR REPLACE INTO Kv(key, value) VALUES (?, ?)", {key, value});
}

Task<std::optional<QString>> OfflineDb::getValue(QString key)
{
    return guard([=](Sql& sql) { return readValue(sql, key); });
}

Task<> OfflineDb::setValue(QString key, QString value)
{
    return guard([=](Sql& sql) { writeValue(sql, key, value); });
}

Task<QString> OfflineDb::deviceCode()
{
    // It never changes once written, and every offline sale needs it.
    if (deviceCode_ && !closed_)
        co_return *deviceCode_;
    // Looking and writing are one step, so two first calls agree: the second finds the code that
    // the first wrote.
    deviceCode_ = co_await guard([](Sql& sql) {
        auto code = readValue(sql, "device_code");
        if (!code)
            writeValue(sql, "device_code", code.emplace(newDeviceCode()));
        return *code;
    });
    co_return *deviceCode_;
}

} // namespace dg
