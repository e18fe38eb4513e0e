#include "base/clock.h"
#include "base/file_moves.h"
#include "core/database/offline_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <map>
#include <set>

namespace dg {
namespace {

const QString freshName = "offline-baru.db";
/// The file moves first: a log left behind without it is moved on by the next start, where a file left behind
/// without its log could pass for a sound, older one.
const QStringList companions = {"", "-wal", "-shm", "-journal"};
constexpr const char* damagedKind = "damaged_file";

constexpr const char* outboxColumns = "client_id, store_id, shift_id, offline_no, payload, receipt, total, sold_at, "
                                      "status, attempts, last_error, server_invoice, server_tx_id, conflicts, "
                                      "created_at, updated_at";
constexpr int outboxColumnCount = 16;
constexpr const char* stockColumns = "client_id, store_id, variation_id, base_qty";
constexpr const char* catalogColumns = "store_id, kind, id, name, code, value";
constexpr const char* conflictColumns = "client_id, offline_no, kind, message, seen, created_at";

/// One copy of a sale as a file holds it; a damaged file may hold two.
struct Sale {
    SqlValues values;
    QString clientId;
    QString offlineNo;
    bool unsent = false;
    std::vector<SqlValues> stock;
};

/// What could still be read out of a file.
struct Salvage {
    std::optional<QString> deviceCode;
    std::optional<qint64> sequence;
    std::vector<Sale> sales;
    std::vector<SqlValues> customers;
    /// The holds that sold carts left to settle, as key and value of the key-value table.
    std::vector<SqlValues> holds;
    /// Why the service refused unsent sales.
    std::vector<SqlValues> conflicts;
    /// The notices of orders that such holds may have left open, which nothing else would tell of.
    std::vector<SqlValues> openOrders;
};

/// What went into the file that stays.
struct Carried {
    int unsent = 0;
    /// Copies of a sale left out, since the file holds another copy of it.
    int duplicates = 0;
};

/// What a file holds, read without writing into it.
struct Look {
    bool sound = false;
    int version = 0;
    int unsent = 0;
    /// Where the repair that wrote the file set the damaged one aside.
    std::optional<QString> aside;

    bool whole() const { return sound && version == 1; }
};

SqlValues valuesOf(const SqlRow& row, const QString& columns)
{
    SqlValues values;
    for (const QString& column : columns.split(", "))
        values.push_back(row[column.toStdString()]);
    return values;
}

/// Reads what it can, and says whether it could: a part that fails is left behind, and the rest still comes.
template <class Read>
bool tryRead(Read read)
{
    try {
        read();
        return true;
    } catch (...) {
        return false;
    }
}

/// Hands over each row of a table that can be read, by the table itself: a query that an index can answer reads the
/// index alone, whose damage would then hide every row. From the other end too where a damaged page stops the scan, so
/// that it hides only the rows beyond it.
void eachRow(Sql& sql, const std::string& columns, const std::string& table, const std::function<void(SqlRow)>& take)
{
    std::set<qint64> seen;
    const auto scan = [&](const char* order) {
        return tryRead([&] {
            sql.forEach("SELECT rowid AS row_number, " + columns + " FROM " + table + " NOT INDEXED ORDER BY rowid"
                            + order,
                        {}, [&](const SqlRow& row) {
                            if (seen.insert(row["row_number"].integer()).second)
                                take(row);
                        });
        });
    };
    if (!scan(""))
        scan(" DESC");
}

std::optional<QString> kv(Sql& sql, const char* key)
{
    const auto row = sql.first("SELECT value FROM Kv WHERE key = ?", {key});
    return row ? (*row)["value"].optionalText() : std::nullopt;
}

std::optional<qint64> number(const std::optional<QString>& text)
{
    bool isNumber = false;
    const qint64 value = text.value_or("0").toLongLong(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

Salvage salvage(Sql& sql)
{
    // A disk that cannot be read, unlike a file that cannot, must not pass for a file with nothing in it.
    try {
        sql.first("PRAGMA schema_version");
    } catch (const SqlError& error) {
        if (!error.damaged)
            throw;
    }
    Salvage found;
    tryRead([&] { found.deviceCode = kv(sql, "device_code"); });
    tryRead([&] { found.sequence = number(kv(sql, "device_seq")); });

    // The index and the table may each be whole where the other is not.
    std::set<qint64> rowIds;
    tryRead([&] {
        sql.forEach("SELECT rowid AS n FROM Outbox INDEXED BY outbox_status", {},
                    [&](const SqlRow& row) { rowIds.insert(row["n"].integer()); });
    });
    eachRow(sql, "rowid AS n", "Outbox", [&](const SqlRow& row) { rowIds.insert(row["n"].integer()); });
    // Read apart from the sales: a sale whose stock lines cannot be read is carried all the same.
    std::multimap<QString, SqlValues> stock;
    eachRow(sql, std::string(stockColumns), "OutboxStock",
            [&](const SqlRow& row) { stock.emplace(row["client_id"].text(), valuesOf(row, stockColumns)); });

    const std::string select = std::string("SELECT ") + outboxColumns + " FROM Outbox WHERE rowid = ?";
    for (const qint64 id : rowIds) {
        tryRead([&] {
            const auto row = sql.first(select, {id});
            if (!row)
                return;
            // A row that the sync could not read would hold up every sale after it.
            const OutboxRow read = OutboxRow::fromRow(*row);
            Sale sale{.values = valuesOf(*row, outboxColumns),
                      .clientId = read.clientId,
                      .offlineNo = read.offlineNo,
                      .unsent = OutboxStatus::isUnsent(read.status)};
            const auto [first, last] = stock.equal_range(read.clientId);
            for (auto line = first; line != last; ++line)
                sale.stock.push_back(line->second);
            found.sales.push_back(std::move(sale));
        });
    }
    // Why the service refused an unsent sale, which the cashier has not always read yet, and the orders that holds
    // may have left open.
    eachRow(sql, std::string(conflictColumns), "Conflict", [&](const SqlRow& row) {
        if (row["kind"].text() == ConflictEntry::openOrder)
            found.openOrders.push_back(valuesOf(row, conflictColumns));
        else if (row["kind"].text() != damagedKind)
            found.conflicts.push_back(valuesOf(row, conflictColumns));
    });
    // A sold cart's hold whose order would stay open at the service for good.
    eachRow(sql, "key, value", "Kv", [&](const SqlRow& row) {
        if (row["key"].text().startsWith(holdPrefix))
            found.holds.push_back(valuesOf(row, "key, value"));
    });
    // Unsent sales may name a customer who exists nowhere else yet.
    eachRow(sql, catalogColumns, "Catalog", [&](const SqlRow& row) {
        if (row["kind"].text() == CatalogKind::offlineCustomer)
            found.customers.push_back(valuesOf(row, catalogColumns));
    });
    return found;
}

Look inspect(Sql& sql)
{
    Look found;
    try {
        const auto verdict = sql.query("PRAGMA quick_check");
        found.sound = verdict.size() == 1 && verdict.front().at(0).text() == "ok";
        if (!found.sound)
            return found;
        found.version = sql.version();
    } catch (const SqlError& error) {
        if (!error.damaged)
            throw;
        return found;
    }
    if (found.version != 1)
        return found;
    found.unsent = int(sql.first("SELECT COUNT(*) AS n FROM Outbox WHERE status IN (?, ?)",
                                 {OutboxStatus::pending, OutboxStatus::failed})
                           .value()["n"]
                           .integer());
    if (const auto row =
            sql.first("SELECT offline_no FROM Conflict WHERE kind = ? ORDER BY id DESC LIMIT 1", {damagedKind}))
        found.aside = (*row)["offline_no"].optionalText();
    return found;
}

QString placeholders(int count)
{
    return QStringList(count, "?").join(", ");
}

QString duplicatesNote(const Carried& carried, const QString& where)
{
    if (carried.duplicates == 0)
        return {};
    return " Ada " + QString::number(carried.duplicates)
           + " salinan ganda transaksi yang tidak ikut dipindahkan, karena transaksinya sudah ada " + where + '.';
}

QString notice(const QString& aside, const Carried& carried)
{
    const QString moved = carried.unsent > 0 ? QString::number(carried.unsent)
                                                   + " transaksi yang belum terkirim sudah dipindahkan ke file baru"
                                             : "tidak ada transaksi belum terkirim yang terbaca darinya";
    return "Data offline di perangkat ini rusak, jadi file lamanya disimpan sebagai " + QDir::toNativeSeparators(aside)
           + ", file baru dibuat dan katalog diunduh ulang, dan " + moved + '.'
           + duplicatesNote(carried, "di file baru");
}

QString mergedNotice(const QString& aside, const Carried& carried)
{
    return "Perbaikan data offline sebelumnya terhenti di tengah jalan. File barunya disimpan sebagai "
           + QDir::toNativeSeparators(aside) + ", dan " + QString::number(carried.unsent)
           + " transaksi belum terkirim darinya sudah dipindahkan ke data offline ini."
           + duplicatesNote(carried, "di sini");
}

/// The old numbers go on only where the last one is known; otherwise a new device code keeps them all apart.
void continueNumbers(Sql& sql, const Salvage& found)
{
    if (!found.deviceCode || !found.sequence)
        return;
    const std::optional<QString> code = kv(sql, "device_code");
    if (code && code != found.deviceCode)
        return;
    qint64 sequence = std::max(*found.sequence, number(kv(sql, "device_seq")).value_or(0));
    const QString prefix = "OFF-" + *found.deviceCode + '-';
    for (const Sale& sale : found.sales) {
        if (sale.offlineNo.startsWith(prefix))
            sequence = std::max(sequence, sale.offlineNo.mid(prefix.size()).toLongLong());
    }
    sql.execute("INSERT OR REPLACE INTO Kv(key, value) VALUES ('device_code', ?), ('device_seq', ?)",
                {*found.deviceCode, QString::number(sequence)});
}

/// One copy of each sale goes in. Of two, the unsent one: the service knows a sale sent again by its key, while a
/// sent copy in its place would keep the sale from the service for good.
Carried carry(Sql& sql, const Salvage& found)
{
    Carried carried;
    QSet<QString> carriedIds;
    const std::string insertSale = std::string("INSERT INTO Outbox(") + outboxColumns + ") VALUES ("
                                   + placeholders(outboxColumnCount).toStdString() + ')';
    for (const Sale& sale : found.sales) {
        const auto held = sql.first("SELECT status FROM Outbox WHERE client_id = ?", {sale.clientId});
        const bool numberTaken = sql.first("SELECT 1 AS n FROM Outbox WHERE offline_no = ? AND client_id <> ?",
                                           {sale.offlineNo, sale.clientId})
                                     .has_value();
        if (numberTaken || (held && (OutboxStatus::isUnsent((*held)["status"].text()) || !sale.unsent))) {
            ++carried.duplicates;
            continue;
        }
        if (held) {
            ++carried.duplicates;
            sql.execute("DELETE FROM Outbox WHERE client_id = ?", {sale.clientId});
            sql.execute("DELETE FROM OutboxStock WHERE client_id = ?", {sale.clientId});
        }
        sql.execute(insertSale, sale.values);
        for (const SqlValues& line : sale.stock)
            sql.execute(std::string("INSERT INTO OutboxStock(") + stockColumns + ") VALUES (?, ?, ?, ?)", line);
        carried.unsent += sale.unsent ? 1 : 0;
        if (sale.unsent)
            carriedIds.insert(sale.clientId);
    }
    for (const SqlValues& conflict : found.conflicts) {
        if (carriedIds.contains(conflict.front().text()))
            sql.execute(std::string("INSERT INTO Conflict(") + conflictColumns + ") VALUES (?, ?, ?, ?, ?, ?)",
                        conflict);
    }
    for (const SqlValues& customer : found.customers)
        sql.execute(std::string("INSERT OR IGNORE INTO Catalog(") + catalogColumns + ") VALUES (?, ?, ?, ?, ?, ?)",
                    customer);
    for (const SqlValues& hold : found.holds)
        sql.execute("INSERT OR IGNORE INTO Kv(key, value) VALUES (?, ?)", hold);
    // A sale has one hold, and so one such notice.
    for (SqlValues notice : found.openOrders) {
        notice.insert(notice.end(), {notice[0], notice[2]});
        sql.execute(std::string("INSERT INTO Conflict(") + conflictColumns
                        + ") SELECT ?, ?, ?, ?, ?, ? WHERE NOT EXISTS "
                          "(SELECT 1 FROM Conflict WHERE client_id = ? AND kind = ?)",
                    notice);
    }
    return carried;
}

void addNotice(Sql& sql, const QString& aside, const QString& message)
{
    sql.execute(
        "INSERT INTO Conflict(client_id, offline_no, kind, message, seen, created_at) VALUES ('', ?, ?, ?, 0, ?)",
        {QFileInfo(aside).fileName(), damagedKind, message, Clock::nowMs()});
}

/// Leaves the whole file in the file itself, so that one rename moves it.
void emptyLog(Sql& sql)
{
    if (sql.query("PRAGMA wal_checkpoint(TRUNCATE)").at(0).at(0).integer() != 0)
        throw SqlError("the log could not be emptied");
}

bool anyPart(const QDir& folder, const QString& name)
{
    return std::ranges::any_of(companions,
                               [&](const QString& suffix) { return QFile::exists(folder.filePath(name + suffix)); });
}

/// A file name that none of a file's parts uses yet.
QString asideName(const QDir& folder)
{
    const QString stamp = Clock::now().toString("yyyyMMdd-HHmmss");
    QString name = "offline-rusak-" + stamp + ".db";
    for (int n = 2; anyPart(folder, name); ++n)
        name = "offline-rusak-" + stamp + '-' + QString::number(n) + ".db";
    return name;
}

/// Whether each part of one file that is there can go beside the other.
bool fits(const QDir& folder, const QString& from, const QString& to)
{
    return std::ranges::none_of(companions, [&](const QString& suffix) {
        return QFile::exists(folder.filePath(from + suffix)) && QFile::exists(folder.filePath(to + suffix));
    });
}

/// Renames each part that is there, never onto one that is and never by a copy, and puts the new names on the disk
/// before anything goes on from them.
void move(const QDir& folder, const QString& from, const QString& to)
{
    for (const QString& suffix : companions) {
        const QString source = folder.filePath(from + suffix);
        if (QFile::exists(source) && !moveFileNoReplace(source, folder.filePath(to + suffix)))
            throw DatabaseFailure();
    }
    if (!syncFolder(folder.path()))
        throw DatabaseFailure();
}

/// After its connection has closed, the parts beside the file that hold nothing of it are removed. Anything else
/// there would join the file that takes its name.
void settle(const QDir& folder, const QString& name)
{
    const QString log = folder.filePath(name + "-wal");
    QFile::remove(folder.filePath(name + "-shm"));
    if (QFile::exists(log) && QFileInfo(log).size() == 0)
        QFile::remove(log);
    if (QFile::exists(log) || QFile::exists(folder.filePath(name + "-journal")))
        throw DatabaseFailure();
}

/// Reads a file through a connection that cannot write into it, and removes the empty log and the log's index that
/// such a connection makes beside a file in the log's mode.
template <class Result>
Task<Result> readOnly(DatabaseFactory files, QString name, QString key, SqlAccess access,
                      std::function<Result(Sql&)> read)
{
    const QDir folder(files.folder);
    const QString log = folder.filePath(name + "-wal");
    const QString index = folder.filePath(name + "-shm");
    const bool hadLog = QFile::exists(log);
    const bool hadIndex = QFile::exists(index);
    Outcome<Result> outcome;
    {
        const std::shared_ptr<Database> database = files.open(name, key, access);
        outcome = co_await attempt(database->run(std::move(read)));
    }
    if (!hadLog && QFile::exists(log) && QFileInfo(log).size() == 0)
        QFile::remove(log);
    if (!hadIndex)
        QFile::remove(index);
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

Task<Look> look(DatabaseFactory files, QString name, QString key)
{
    return readOnly<Look>(std::move(files), std::move(name), std::move(key), SqlAccess::readOnly, inspect);
}

Task<Salvage> salvageOf(DatabaseFactory files, QString name, QString key)
{
    return readOnly<Salvage>(std::move(files), std::move(name), std::move(key), SqlAccess::salvage, salvage);
}

/// Leaves the new file whole in itself, so that it can take the damaged one's place.
Task<> seal(DatabaseFactory files, QString key)
{
    {
        const std::shared_ptr<Database> fresh = files.open(freshName, key, SqlAccess::exclusive);
        co_await fresh->run(emptyLog);
    }
    settle(QDir(files.folder), freshName);
}

/// Carries the new file's sales into the one that took its place and holds sales of its own, and sets it aside.
Task<> merge(DatabaseFactory files, QString key)
{
    const QDir folder(files.folder);
    const Salvage found = co_await salvageOf(files, freshName, key);
    const QString aside = asideName(folder);
    {
        const std::shared_ptr<Database> current = files.open("offline.db", key, SqlAccess::exclusive);
        co_await current->run([&found, aside = folder.filePath(aside)](Sql& sql) {
            sql.transaction([&] {
                continueNumbers(sql, found);
                const Carried carried = carry(sql, found);
                addNotice(sql, aside, mergedNotice(aside, carried));
            });
        });
    }
    move(folder, freshName, aside);
}

} // namespace

Task<bool> OfflineDb::isSound(DatabaseFactory files, QString name, QString key)
{
    co_return (co_await look(std::move(files), std::move(name), std::move(key))).sound;
}

Task<> OfflineDb::resume(DatabaseFactory files, QString key)
{
    const QDir folder(files.folder);
    const auto exists = [&folder](const QString& name) { return QFile::exists(folder.filePath(name)); };
    if (!exists(freshName)) {
        // A log without its file would join the next new file of that name.
        if (anyPart(folder, freshName))
            move(folder, freshName, asideName(folder));
        co_return;
    }
    const Look fresh = co_await look(files, freshName, key);
    if (!exists(fileName)) {
        // The damaged file has been set aside. What is left of its log goes after it, and must not join the file
        // that takes its place.
        if (anyPart(folder, fileName)) {
            const bool besideIt = fresh.aside && exists(*fresh.aside) && fits(folder, fileName, *fresh.aside);
            move(folder, fileName, besideIt ? *fresh.aside : asideName(folder));
        }
        // One that does not hold together takes the place all the same: the opening then salvages what it can.
        if (fresh.whole())
            co_await seal(files, key);
        move(folder, freshName, fileName);
        co_return;
    }
    if (!fresh.whole()) {
        // Cut while it was being written: while the damaged file is in its place, it can be salvaged again.
        if (!co_await isSound(files, fileName, key)) {
            for (const QString& suffix : companions)
                QFile::remove(folder.filePath(freshName + suffix));
            if (anyPart(folder, freshName))
                throw DatabaseFailure();
        } else {
            move(folder, freshName, asideName(folder));
        }
        co_return;
    }
    if (fresh.aside && !anyPart(folder, *fresh.aside)) {
        // Cut before the damaged file was set aside.
        move(folder, fileName, *fresh.aside);
    } else if (const Look current = co_await look(files, fileName, key); current.sound && current.unsent > 0) {
        // A file made in its place later, and sold into.
        co_return co_await merge(files, key);
    } else {
        // A copy that was cut short, or a file made in its place later and never sold into.
        move(folder, fileName, asideName(folder));
    }
    co_await seal(files, key);
    move(folder, freshName, fileName);
}

Task<std::shared_ptr<Database>> OfflineDb::repair(DatabaseFactory files, QString key)
{
    const QDir folder(files.folder);
    // What a repair that ended half way left has been dealt with at the start; anything there now is unknown.
    if (anyPart(folder, freshName))
        throw DatabaseFailure();

    const Salvage found = co_await salvageOf(files, fileName, key);
    const QString aside = folder.filePath(asideName(folder));
    {
        const std::shared_ptr<Database> fresh = files.open(freshName, key, SqlAccess::exclusive);
        co_await fresh->run([&found, aside](Sql& sql) {
            sql.transaction([&] {
                create(sql);
                continueNumbers(sql, found);
                addNotice(sql, aside, notice(aside, carry(sql, found)));
            });
            emptyLog(sql);
        });
    }
    settle(folder, freshName);
    // The damaged file is moved only once its sales are safe in the new one, and never deleted.
    move(folder, fileName, QFileInfo(aside).fileName());
    move(folder, freshName, fileName);
    const std::shared_ptr<Database> database = files.open(fileName, key, SqlAccess::exclusive);
    co_await database->run(createIfNew);
    co_return database;
}

} // namespace dg
