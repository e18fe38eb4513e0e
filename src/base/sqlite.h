#pragma once

#include "base/worker.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace dg {

struct SqlError : std::runtime_error {
    explicit SqlError(const std::string& what, bool damaged = false) : runtime_error(what), damaged(damaged) {}

    /// The file is no database, or its pages contradict each other: trying again cannot help.
    bool damaged;
};

/// NULL, a number or a text. The typed readers throw `SqlError` for any other kind of value.
class SqlValue {
public:
    SqlValue(std::nullopt_t = std::nullopt) {}
    SqlValue(qint64 value) : value_(value) {}
    SqlValue(int value) : value_(qint64(value)) {}
    SqlValue(double value) : value_(value) {}
    SqlValue(QByteArray utf8) : value_(std::move(utf8)) {}
    SqlValue(const QString& text) : value_(text.toUtf8()) {}
    SqlValue(const char* text) : value_(QByteArray(text)) {}
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue())
    {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<QByteArray>(value_); }
    qint64 integer() const;
    const QByteArray& utf8() const;
    QString text() const { return QString::fromUtf8(utf8()); }
    std::optional<qint64> optionalInteger() const { return isNull() ? std::nullopt : std::optional(integer()); }
    std::optional<QString> optionalText() const { return isNull() ? std::nullopt : std::optional(text()); }

private:
    friend class Sql;
    std::variant<std::monostate, qint64, double, QByteArray> value_;
};

using SqlValues = std::vector<SqlValue>;

enum class SqlAccess {
    readWrite,
    /// The only connection to its file, for as long as it is open. The log's index lies in its own memory then, not
    /// in a mapped "-shm" file that another program could shorten under it.
    exclusive,
    /// Writes nothing into the file or its log, not even on closing; beside them it may leave the log's index.
    readOnly,
    /// As `readOnly`, and reads on where the file is shorter than its header says, to save what is left of it.
    salvage,
};

class SqlRow {
public:
    using Columns = std::shared_ptr<const std::vector<std::string>>;

    SqlRow(Columns columns, SqlValues values) : columns_(std::move(columns)), values_(std::move(values)) {}

    const SqlValue& operator[](std::string_view column) const;
    /// By position, for statements whose column names differ between versions.
    const SqlValue& at(std::size_t column) const { return values_.at(column); }

private:
    Columns columns_;
    SqlValues values_;
};

/// An open connection, as a job of `Database` sees it. Statements are constants; outside text goes in as values.
class Sql {
public:
    Sql(const QString& path, const QString& key, SqlAccess access = SqlAccess::readWrite);
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;
    ~Sql();

    /// Returns the number of rows changed. Statements are prepared once, so a loop of these is a batch.
    int execute(const std::string& statement, const SqlValues& values = {});
    std::vector<SqlRow> query(const std::string& statement, const SqlValues& values = {});
    /// The rows, each made into a `T` by its `fromRow`.
    template <class T>
    std::vector<T> queryAs(const std::string& statement, const SqlValues& values = {})
    {
        std::vector<T> made;
        for (const SqlRow& row : query(statement, values))
            made.push_back(T::fromRow(row));
        return made;
    }
    /// Hands over each row as it is read, so that the rows before an error are not lost with it.
    void forEach(const std::string& statement, const SqlValues& values, const std::function<void(SqlRow)>& take);
    std::optional<SqlRow> first(const std::string& statement, const SqlValues& values = {});

    /// The schema's version; 0 for a new file.
    int version();
    void setVersion(int version);

    /// Runs `steps` whole or not at all. When it returns, the change is on the disk.
    template <class Steps>
    auto transaction(Steps&& steps)
    {
        execute("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Steps>>) {
                steps();
                execute("COMMIT");
            } else {
                auto result = steps();
                execute("COMMIT");
                return result;
            }
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void configure(const QString& key, SqlAccess access);
    void close();
    void rollBack();
    sqlite3_stmt* prepare(const std::string& statement, const SqlValues& values);
    void check(int code) const;

    sqlite3* handle_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

/// A database file with a thread of its own. Jobs run there one at a time, in the order in which they were given; the
/// first one opens the file, and a failed opening fails them all.
class Database {
public:
    /// With a key the file is encrypted.
    explicit Database(QString path, QString key = {}, SqlAccess access = SqlAccess::readWrite);

    template <class Job>
    auto run(Job job)
    {
        return worker_.run([this, job = std::move(job)]() mutable { return job(connection()); });
    }

    template <class Job>
    auto transaction(Job job)
    {
        return run([job = std::move(job)](Sql& sql) mutable { return sql.transaction([&] { return job(sql); }); });
    }

private:
    Sql& connection();

    QString path_;
    QString key_;
    SqlAccess access_;
    std::optional<Sql> connection_;
    std::exception_ptr openFailure_;
    Worker worker_; // last, so that its jobs end before the connection does
};

/// Where the database files lie.
struct DatabaseFactory {
    QString folder;

    std::unique_ptr<Database> open(const QString& name, const QString& key = {},
                                   SqlAccess access = SqlAccess::readWrite) const;
};

} // namespace dg
