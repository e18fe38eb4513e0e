#include "base/clock.h"
#include "core/database/offline_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace dg {
namespace {

const QString freshName = "offline-baru.db";
const QStringList companions = {"", "-wal", "-shm"};

constexpr const char* outboxColumns = "client_id, store_id, shift_id, offline_no, payload, receipt, total, sold_at, "
                                      "status, attempts, last_error, server_invoice, server_tx_id, conflicts, "
                                      "created_at, updated_at";
constexpr int outboxColumnCount = 16;
constexpr const char* stockColumns = "client_id, store_id, variation_id, base_qty";
constexpr const char* catalogColumns = "store_id, kind, id, name, code, value";

/// What could still be read out of a damaged file.
struct Salvage {
    std::optional<QString> deviceCode;
    std::optional<qint64> sequence;
    std::vector<SqlValues> sales;
    std::vector<SqlValues> stock;
    std::vector<SqlValues> customers;
    int unsent = 0;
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

std::optional<QString> kv(Sql& sql, const char* key)
{
    const auto row = sql.first("SELECT value FROM Kv WHERE key = ?", {key});
    return row ? (*row)["value"].optionalText() : std::nullopt;
}

Salvage salvage(Sql& sql)
{
    Salvage found;
    tryRead([&] { found.deviceCode = kv(sql, "device_code"); });
    tryRead([&] {
        bool isNumber = false;
        const qint64 sequence = kv(sql, "device_seq").value_or("0").toLongLong(&isNumber);
        if (isNumber)
            found.sequence = sequence;
    });

    // The index and the table may each be whole where the other is not.
    std::set<qint64> rowIds;
    for (const char* scan : {"SELECT rowid AS n FROM Outbox INDEXED BY outbox_status", "SELECT rowid AS n FROM Outbox"})
        tryRead([&] { sql.forEach(scan, {}, [&](const SqlRow& row) { rowIds.insert(row["n"].integer()); }); });

    const std::string select = std::string("SELECT ") + outboxColumns + " FROM Outbox WHERE rowid = ?";
    const std::string selectStock = std::string("SELECT ") + stockColumns + " FROM OutboxStock WHERE client_id = ?";
    for (const qint64 id : rowIds) {
        tryRead([&] {
            const auto row = sql.first(select, {id});
            if (!row)
                return;
            // A row that the sync could not read would hold up every sale after it.
            const OutboxRow sale = OutboxRow::fromRow(*row);
            std::vector<SqlValues> lines;
            for (const SqlRow& line : sql.query(selectStock, {sale.clientId}))
                lines.push_back(valuesOf(line, stockColumns));
            found.sales.push_back(valuesOf(*row, outboxColumns));
            std::ranges::move(lines, std::back_inserter(found.stock));
            found.unsent += OutboxStatus::isUnsent(sale.status) ? 1 : 0;
        });
    }
    // Unsent sales may name a customer who exists nowhere else yet.
    tryRead([&] {
        sql.forEach(std::string("SELECT ") + catalogColumns + " FROM Catalog WHERE kind = ?",
                    {CatalogKind::offlineCustomer},
                    [&](const SqlRow& row) { found.customers.push_back(valuesOf(row, catalogColumns)); });
    });
    return found;
}

QString placeholders(int count)
{
    return QStringList(count, "?").join(", ");
}

QString notice(const QString& aside, int unsent)
{
    const QString carried =
        unsent > 0 ? QString::number(unsent) + " transaksi yang belum terkirim sudah dipindahkan ke file baru"
                   : "tidak ada transaksi belum terkirim yang terbaca darinya";
    return "Data offline di perangkat ini rusak, jadi file lamanya disimpan sebagai " + QDir::toNativeSeparators(aside)
           + ", file baru dibuat dan katalog diunduh ulang, dan " + carried + '.';
}

void writeSalvage(Sql& sql, const Salvage& found, const QString& aside)
{
    // The old numbers go on only where the last one is known; otherwise a new device code keeps them all apart.
    if (found.deviceCode && found.sequence) {
        qint64 sequence = *found.sequence;
        const QString prefix = "OFF-" + *found.deviceCode + '-';
        for (const SqlValues& sale : found.sales) {
            if (const QString number = sale[3].text(); number.startsWith(prefix))
                sequence = std::max(sequence, number.mid(prefix.size()).toLongLong());
        }
        sql.execute("INSERT INTO Kv(key, value) VALUES ('device_code', ?), ('device_seq', ?)",
                    {*found.deviceCode, QString::number(sequence)});
    }
    const std::string insertSale =
        "INSERT OR IGNORE INTO Outbox VALUES (" + placeholders(outboxColumnCount).toStdString() + ')';
    for (const SqlValues& sale : found.sales)
        sql.execute(insertSale, sale);
    for (const SqlValues& line : found.stock)
        sql.execute(std::string("INSERT INTO OutboxStock(") + stockColumns + ") VALUES (?, ?, ?, ?)", line);
    for (const SqlValues& customer : found.customers)
        sql.execute(std::string("INSERT OR IGNORE INTO Catalog(") + catalogColumns + ") VALUES (?, ?, ?, ?, ?, ?)",
                    customer);
    sql.execute(
        "INSERT INTO Conflict(client_id, offline_no, kind, message, seen, created_at) VALUES ('', ?, ?, ?, 0, ?)",
        {QFileInfo(aside).fileName(), "damaged_file", notice(aside, found.unsent), Clock::nowMs()});
}

QString asideName(const QDir& folder)
{
    const QString stamp = Clock::now().toString("yyyyMMdd-HHmmss");
    QString name = "offline-rusak-" + stamp + ".db";
    for (int n = 2; QFile::exists(folder.filePath(name)); ++n)
        name = "offline-rusak-" + stamp + '-' + QString::number(n) + ".db";
    return folder.filePath(name);
}

bool moveWithCompanions(const QDir& folder, const QString& from, const QString& to)
{
    for (const QString& suffix : companions) {
        const QString source = folder.filePath(from + suffix);
        if (QFile::exists(source) && !QFile::rename(source, folder.filePath(to + suffix)))
            return false;
    }
    return true;
}

} // namespace

Task<std::shared_ptr<Database>> OfflineDb::repair(DatabaseFactory files, QString key)
{
    const QDir folder(files.folder);
    // Left by a repair that ended half way; the damaged file is still in its place.
    for (const QString& suffix : companions)
        QFile::remove(folder.filePath(freshName + suffix));

    Salvage found;
    {
        const std::shared_ptr<Database> damaged = files.open(fileName, key, SqlAccess::salvage);
        if (auto read = co_await attempt(damaged->run(salvage)))
            found = std::move(*read);
    }
    const QString aside = asideName(folder);
    {
        const std::shared_ptr<Database> fresh = files.open(freshName, key, SqlAccess::exclusive);
        co_await fresh->run([&found, aside](Sql& sql) {
            sql.transaction([&] {
                create(sql);
                writeSalvage(sql, found, aside);
            });
        });
    }
    // The damaged file is moved only once its sales are safe in the new one, and never deleted.
    if (!moveWithCompanions(folder, fileName, QFileInfo(aside).fileName())
        || !moveWithCompanions(folder, freshName, fileName))
        throw DatabaseFailure();
    const std::shared_ptr<Database> database = files.open(fileName, key, SqlAccess::exclusive);
    co_await database->run(checkOrCreate);
    co_return database;
}

} // namespace dg
