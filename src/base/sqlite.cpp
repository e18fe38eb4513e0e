/*
 * Runs SQL through the C interface of SQLite, with SQLCipher for encrypted files.
 * `Database::connection` creates the `Sql` when the first job needs it; its constructor opens the
 * handle and `configure` applies the key and then the modes. `execute`, `query` and `first` all go
 * through `forEach`, which gets a cached statement from `prepare`, steps it and copies each row
 * out. `check` turns SQLite's error codes into `SqlError`. The handle is opened without SQLite's
 * own mutex, so a connection must not be used by two threads at once.
 */
#include "base/sqlite.h"

#include "base/deliberate_faults.h"

#include <QDir>
#include <QScopeGuard>

#include <sqlcipher/sqlite3.h>

namespace dg {
namespace {

// Copies the bytes, because SQLite's pointer is valid only until the statement is stepped or
// reset. Text and blobs both come out as a `QByteArray`, and an empty one still differs from NULL.
SqlValue columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

// Converts nothing: a column that holds the real number 2.0 throws, as does NULL.
qint64 SqlValue::integer() const
{
    if (const auto* value = std::get_if<qint64>(&value_))
        return *value;
    throw SqlError("the column holds no integer");
}

const QByteArray& SqlValue::utf8() const
{
    if (const auto* value = std::get_if<QByteArray>(&value_))
        return *value;
    throw SqlError("the column holds no text");
}

const SqlValue& SqlRow::operator[](std::string_view column) const
{
    // The name must match exactly, case included. If a join yields two columns of the same name,
    // the first is taken.
    const auto found = std::ranges::find(*columns_, column);
    if (found == columns_->end())
        throw SqlError("no column " + std::string(column));
    return values_[std::size_t(found - columns_->begin())];
}

Sql::Sql(const QString& path, const QString& key, SqlAccess access)
{
    // The destructor does not run when a constructor throws, so the handle is closed here. SQLite
    // usually hands one out even if opening fails.
    try {
        // A connection that may write folds the log into the file when it closes.
        const bool reads = access == SqlAccess::readOnly || access == SqlAccess::salvage;
        // Without the create flag, opening a missing file for reading fails instead of leaving an
        // empty database behind.
        check(sqlite3_open_v2(path.toUtf8().constData(), &handle_,
                              (reads ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
                                  | SQLITE_OPEN_NOMUTEX,
                              nullptr));
        configure(key, access);
    } catch (...) {
        close();
        throw;
    }
}

Sql::~Sql()
{
    close();
}

void Sql::configure(const QString& key, SqlAccess access)
{
    if (!key.isEmpty()) {
        // Plain SQLite would ignore the key and write the file in the clear.
        if (!first("PRAGMA cipher_version"))
            throw SqlError("this SQLite cannot encrypt");
        const QByteArray statement = "PRAGMA key = '" + key.toUtf8().replace('\'', "''") + '\'';
        check(sqlite3_exec(handle_, statement.constData(), nullptr, nullptr, nullptr));
    }
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(handle_, 5000);
    if (access == SqlAccess::salvage) {
        // Otherwise a file that was cut short reads as damaged from its first page on.
        execute("PRAGMA writable_schema = ON");
    }
    // Such a connection cannot lock the file for itself, so it reads the log through its shared index.
    if (access == SqlAccess::readOnly || access == SqlAccess::salvage)
        return;
    // Before the first read, or the index would be mapped already.
    if (access == SqlAccess::exclusive)
        query("PRAGMA locking_mode = EXCLUSIVE");
    // One synced write for each commit, where the rollback journal needs three.
    query("PRAGMA journal_mode = WAL");
    // With FULL the log is synced at each commit, on which `transaction` relies when it says that
    // the change is on the disk.
    execute(deliberateFaults.synchronousOff ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
}

void Sql::close()
{
    // `sqlite3_close` refuses while statements are left, so they go first. An entry whose
    // preparation failed is null, which `sqlite3_finalize` ignores.
    for (const auto& [text, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

void Sql::rollBack()
{
    // Some errors have already rolled back, so this may fail and mean nothing.
    sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Sql::check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        // The low byte of an extended code is its primary code: `SQLITE_CORRUPT_INDEX` is 779, and
        // 779 & 0xff is 11, `SQLITE_CORRUPT`.
        const int primary = code & 0xff;
        throw SqlError(sqlite3_errmsg(handle_), primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
    }
}

sqlite3_stmt* Sql::prepare(const std::string& text, const SqlValues& values)
{
    // A reference into the map, so preparing fills the cache entry directly. If that fails the
    // entry stays null, and the next call tries again.
    sqlite3_stmt*& statement = statements_[text];
    if (!statement)
        check(sqlite3_prepare_v2(handle_, text.c_str(), -1, &statement, nullptr));
    // Bindings survive a reset, so a missing value would silently reuse the one from the run
    // before.
    if (sqlite3_bind_parameter_count(statement) != int(values.size()))
        throw SqlError("wrong number of values for " + text);

    int index = 0;
    // Parameters count from 1. `SQLITE_STATIC` means that SQLite does not copy the text, so
    // `values` must stay alive and unchanged while the statement is stepped.
    for (const SqlValue& value : values) {
        ++index;
        if (const auto* bytes = std::get_if<QByteArray>(&value.value_))
            check(sqlite3_bind_text(statement, index, bytes->constData(), int(bytes->size()), SQLITE_STATIC));
        else if (const auto* integer = std::get_if<qint64>(&value.value_))
            check(sqlite3_bind_int64(statement, index, *integer));
        else if (const auto* real = std::get_if<double>(&value.value_))
            check(sqlite3_bind_double(statement, index, *real));
        else
            check(sqlite3_bind_null(statement, index));
    }
    return statement;
}

int Sql::execute(const std::string& statement, const SqlValues& values)
{
    query(statement, values);
    return sqlite3_changes(handle_);
}

std::vector<SqlRow> Sql::query(const std::string& statement, const SqlValues& values)
{
    std::vector<SqlRow> rows;
    forEach(statement, values, [&](SqlRow row) { rows.push_back(std::move(row)); });
    return rows;
}

void Sql::forEach(const std::string& text, const SqlValues& values, const std::function<void(SqlRow)>& take)
{
    sqlite3_stmt* statement = prepare(text, values);
    // Also runs when `take` throws. A statement left unfinished would hold its read lock and
    // refuse new bindings. For the same reason `take` must not run the same text again on this
    // connection: it would get this very statement.
    const auto reset = qScopeGuard([statement] { sqlite3_reset(statement); });

    std::shared_ptr<std::vector<std::string>> columns;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const int count = sqlite3_column_count(statement);
        // The names are read after the first step, since that step may prepare the statement anew
        // after a change of schema. All rows share the one list.
        if (!columns) {
            columns = std::make_shared<std::vector<std::string>>();
            for (int i = 0; i < count; ++i)
                columns->emplace_back(sqlite3_column_name(statement, i));
        }
        SqlValues row;
        row.reserve(columns->size());
        for (int i = 0; i < count; ++i)
            row.push_back(columnValue(statement, i));
        take(SqlRow(columns, std::move(row)));
    }
    // The loop ends on success and on failure alike; only here does an error surface, after the
    // earlier rows were handed over.
    check(code);
}

// Reads all rows before it keeps one, so a large result calls for a LIMIT in the statement.
std::optional<SqlRow> Sql::first(const std::string& statement, const SqlValues& values)
{
    auto rows = query(statement, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

int Sql::version()
{
    return int(query("PRAGMA user_version").at(0)["user_version"].integer());
}

void Sql::setVersion(int version)
{
    execute("PRAGMA user_version = " + std::to_string(version));
}

Database::Database(QString path, QString key, SqlAccess access)
    : path_(std::move(path)), key_(std::move(key)), access_(access)
{}

Sql& Database::connection()
{
    if (!connection_ && !openFailure_) {
        try {
            // SQLite creates a missing file but not a missing folder.
            QDir().mkpath(QFileInfo(path_).path());
            connection_.emplace(path_, key_, access_);
        } catch (...) {
            // Kept so that later jobs get the same exception without another attempt to open the
            // file.
            openFailure_ = std::current_exception();
        }
    }
    if (openFailure_)
        std::rethrow_exception(openFailure_);
    return *connection_;
}

std::unique_ptr<Database> DatabaseFactory::open(const QString& name, const QString& key, SqlAccess access) const
{
    // Touches no file yet; the first job does. An absolute `name` is used as it is, without
    // `folder`.
    return std::make_unique<Database>(QDir(folder).filePath(name), key, access);
}

} // namespace dg
