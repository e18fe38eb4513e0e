/*
 * Stores the session, the printer and the carts by handing each operation as a job to guard, which
 * opens the database on first use and then runs the job on it. Opening moves old plain tokens to
 * the token storage before the schema is upgraded. User and Store are written as a single row of
 * JSON, and PosCart holds one row for each store id. Jobs capture copies of their arguments,
 * because they may run after the caller's references are gone.
 */
#include "core/storage/database_helper.h"

#include "core/errors/guard_storage.h"
#include "core/storage/session_schema.h"

namespace dg {
namespace {

// The table name is joined into the text because SQL cannot bind an identifier as a parameter, so
// pass only fixed names here. An empty table gives nullopt.
template <class Record>
std::optional<Record> readOnlyRow(Sql& sql, const std::string& table)
{
    const auto row = sql.first("SELECT value FROM " + table + " LIMIT 1");
    return row ? std::optional(Record::fromJson(parseJson((*row)["value"].utf8()))) : std::nullopt;
}

void replaceOnlyRow(Sql& sql, const std::string& table, const Json& value)
{
    // Both statements share one transaction, so a failed insert leaves the earlier row in place.
    sql.transaction([&] {
        sql.execute("DELETE FROM " + table);
        sql.execute("INSERT INTO " + table + "(value) VALUES (?)", {dumpJson(value)});
    });
}

} // namespace

DatabaseHelper::DatabaseHelper(std::shared_ptr<TokenStorage> tokens, DatabaseFactory factory)
    : tokens_(std::move(tokens)), factory_(std::move(factory))
{}

Task<> DatabaseHelper::open()
{
    db_ = factory_.open("main.db");
    // The tokens are collected and written out first, because the upgrade strips them from the
    // User rows. If a write fails, the exception skips the upgrade and the file keeps its tokens.
    // With several tokens, the one from the newest row is written last.
    const QStringList tokens = co_await db_->run(&sessionSchema::plainTokens);
    for (const QString& token : tokens)
        co_await tokens_->write(token);
    co_await db_->run(&sessionSchema::upgrade);
}

template <class Job>
Task<std::invoke_result_t<Job, Sql&>> DatabaseHelper::guard(Job job)
{
    // The opening task is kept, so calls that arrive while the file is still being opened wait for
    // that same task instead of starting a second one.
    if (!opening_)
        opening_ = guardStorage(open());
    co_await *opening_;
    co_return co_await guardStorage(db_->run(std::move(job)));
}

Task<std::optional<UserModel>> DatabaseHelper::getUser()
{
    return guard([](Sql& sql) { return readOnlyRow<UserModel>(sql, "User"); });
}

Task<> DatabaseHelper::storeUser(const UserModel& user)
{
    return guard([user](Sql& sql) { replaceOnlyRow(sql, "User", user.toJson()); });
}

Task<std::optional<StoreModel>> DatabaseHelper::getStore()
{
    return guard([](Sql& sql) { return readOnlyRow<StoreModel>(sql, "Store"); });
}

Task<> DatabaseHelper::storeStore(const StoreModel& store)
{
    return guard([store](Sql& sql) { replaceOnlyRow(sql, "Store", store.toJson()); });
}

// Saved carts stay, unlike in deleteSession.
Task<> DatabaseHelper::deleteAccount()
{
    return guard([](Sql& sql) {
        sql.transaction([&] {
            sql.execute("DELETE FROM User");
            sql.execute("DELETE FROM Store");
        });
    });
}

Task<> DatabaseHelper::deleteSession()
{
    return guard([](Sql& sql) {
        sql.transaction([&] {
            sql.execute("DELETE FROM User");
            sql.execute("DELETE FROM Store");
            sql.execute("DELETE FROM PosCart");
        });
    });
}

Task<std::vector<DeviceModel>> DatabaseHelper::getDevices()
{
    return guard([](Sql& sql) { return sql.queryAs<DeviceModel>("SELECT * FROM Device"); });
}

Task<> DatabaseHelper::storeDevice(const DeviceModel& device)
{
    return guard([device](Sql& sql) {
        sql.transaction([&] {
            // The whole table is cleared, not just the row with the same id, so the new device is
            // the only one left.
            sql.execute("DELETE FROM Device");
            sql.execute("INSERT INTO Device(id, ip, name, auto_print, bt_address, type, paper_size) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                        device.toRow());
        });
    });
}

Task<> DatabaseHelper::updateDevice(const DeviceModel& device)
{
    return guard([device](Sql& sql) {
        // Numbered parameters let the row keep the order of the insert above, with the id first,
        // although the id is used last here. An id that is not stored changes nothing.
        sql.execute("UPDATE Device SET ip = ?2, name = ?3, auto_print = ?4, bt_address = ?5, type = ?6, "
                    "paper_size = ?7 WHERE id = ?1",
                    device.toRow());
    });
}

Task<> DatabaseHelper::deleteDevice(const DeviceModel& device)
{
    return guard([id = device.id](Sql& sql) { sql.execute("DELETE FROM Device WHERE id = ?", {id}); });
}

Task<std::optional<Json>> DatabaseHelper::getCart(const QString& storeId)
{
    return guard([storeId](Sql& sql) {
        const auto row = sql.first("SELECT value FROM PosCart WHERE store_id = ? LIMIT 1", {storeId});
        // A missing row gives a null value, which is no object, so it ends as nullopt just like
        // stored JSON of another kind, such as an array.
        Json cart = row ? parseJson((*row)["value"].utf8()) : Json();
        return cart.is_object() ? std::make_optional(std::move(cart)) : std::nullopt;
    });
}

Task<> DatabaseHelper::storeCart(const QString& storeId, const Json& cart)
{
    return storeCartText(storeId, dumpJson(cart));
}

Task<> DatabaseHelper::storeCartText(const QString& storeId, QByteArray text)
{
    return guard([storeId, text = std::move(text)](Sql& sql) {
        // store_id is the primary key, so a second cart for the same store replaces the first.
        sql.execute("INSERT OR REPLACE INTO PosCart(store_id, value) VALUES (?, ?)", {storeId, text});
    });
}

Task<> DatabaseHelper::deleteCart(const QString& storeId)
{
    return guard([storeId](Sql& sql) { sql.execute("DELETE FROM PosCart WHERE store_id = ?", {storeId}); });
}

} // namespace dg
