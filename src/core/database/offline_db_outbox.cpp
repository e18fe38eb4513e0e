/*
 * Queues offline sales until the service has dealt with them, together with the stock they hold
 * back and the holds their carts left to settle. `enqueue` writes all of it in one transaction,
 * `pending` hands out the oldest sales, `markResult` records what became of one, and `purgeSynced`
 * drops the settled ones later. Holds lie in the key-value table, apart from the sale's row, and
 * so outlast it. `unsentStock_` mirrors the unsent quantities of each store that was asked for;
 * `enqueue` adds to it and `markResult` clears it.
 */
#include "base/clock.h"
#include "base/deliberate_faults.h"
#include "core/database/offline_db.h"

namespace dg {
namespace {

constexpr Duration keepSettledFor = std::chrono::days(7);

std::vector<OutboxRow> selectOutbox(Sql& sql, const std::string& clauses, const SqlValues& values)
{
    return sql.queryAs<OutboxRow>("SELECT * FROM Outbox " + clauses, values);
}

StockLine stockLine(const SqlRow& row)
{
    return {row["variation_id"].text(), Decimal::parse(row["base_qty"].text()).value()};
}

} // namespace

Task<OutboxRow> OfflineDb::enqueue(std::function<OutboxRow(qint64)> build, std::vector<StockLine> stock,
                                   std::optional<UnsettledHold> hold)
{
    OutboxRow stored = co_await transaction([build = std::move(build), stock, hold, now = Clock::nowMs()](Sql& sql) {
        // A missing counter reads as 0, so the first sale gets 1. Normally the counter is raised
        // in the transaction that inserts the sale, so a duplicate client_id or offline_no undoes
        // both and the number is not used up.
        const qint64 sequence = std::stoll(readValue(sql, "device_seq").value_or("0").toStdString()) + 1;
        if (!deliberateFaults.sequenceApart)
            writeValue(sql, "device_seq", QString::number(sequence));
        OutboxRow row = build(sequence);
        // No columns are named, so `toRow` has to give its values in the order of the Outbox
        // columns in the schema.
        sql.execute("INSERT INTO Outbox VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row.toRow(now));
        for (const StockLine& line : stock) {
            sql.execute("INSERT INTO OutboxStock(client_id, store_id, variation_id, base_qty) VALUES (?, ?, ?, ?)",
                        {row.clientId, row.storeId, line.variationId, line.baseQty.toString()});
        }
        if (hold) {
            UnsettledHold sold = *hold;
            // Both ids come from the stored sale, whatever the caller set, so the hold's key
            // matches the sale's row.
            sold.clientId = row.clientId;
            sold.storeId = row.storeId;
            writeHold(sql, sold);
        }
        // With this fault on, the sale is committed before its number, and a stop between the two
        // leaves a stored sale beside the old counter. The second BEGIN leaves the surrounding
        // transaction something to commit.
        if (deliberateFaults.sequenceApart) {
            sql.execute("COMMIT");
            sql.execute("BEGIN IMMEDIATE");
            writeValue(sql, "device_seq", QString::number(sequence));
        }
        return row;
    });
    const auto sums = unsentStock_.find(stored.storeId);
    // Only sums that were read before are raised. An entry made here for another store would hold
    // this sale alone and pass for the whole sum; `unsentStock` reads that store from the table
    // when first asked.
    if (sums != unsentStock_.end() && OutboxStatus::isUnsent(stored.status)) {
        for (const StockLine& line : stock)
            sums->second[line.variationId] += line.baseQty;
    }
    co_return stored;
}

void OfflineDb::writeHold(Sql& sql, const UnsettledHold& hold)
{
    Json value{{"store_id", hold.storeId}, {"key", hold.key}, {"body", hold.body}};
    if (hold.heldAt)
        value["held_at"] = hold.heldAt->toMSecsSinceEpoch();
    if (hold.total)
        value["total"] = *hold.total;
    // Replacing an entry gives it a new row id, so a hold that is written again moves to the end
    // of `unsettledHolds`.
    writeValue(sql, holdPrefix + hold.clientId, QString::fromUtf8(dumpJson(value)));
}

Task<> OfflineDb::keepHold(UnsettledHold hold)
{
    return guard([=](Sql& sql) { writeHold(sql, hold); });
}

Task<std::vector<UnsettledHold>> OfflineDb::unsettledHolds()
{
    return guard([](Sql& sql) {
        std::vector<UnsettledHold> holds;
        // The key-value table has no time of its own; its row ids follow the writes.
        for (const SqlRow& row : sql.query("SELECT key, value FROM Kv WHERE substr(key, 1, ?) = ? ORDER BY rowid",
                                           {qint64(holdPrefix.size()), holdPrefix})) {
            // One that cannot be read stays, and never stops the others.
            const Json value = tryParseJson(row["value"].utf8()).value_or(Json());
            UnsettledHold hold{.clientId = row["key"].text().mid(int(holdPrefix.size())),
                               .storeId = ifText(member(value, "store_id")).value_or(QString()),
                               .key = ifText(member(value, "key")).value_or(QString()),
                               .body = member(value, "body"),
                               .total = ifText(member(value, "total"))};
            // Those written before a hold kept its time and total have neither.
            if (const auto at = ifInteger(member(value, "held_at")))
                hold.heldAt = QDateTime::fromMSecsSinceEpoch(*at);
            if (!hold.storeId.isEmpty() && !hold.key.isEmpty() && hold.body.is_object())
                holds.push_back(std::move(hold));
        }
        return holds;
    });
}

Task<int> OfflineDb::holdsToSettle()
{
    // Counts the parsed list and not the rows, so an entry that cannot be read is left out here
    // too.
    co_return int((co_await unsettledHolds()).size());
}

Task<> OfflineDb::settledHold(QString clientId)
{
    return execute("DELETE FROM Kv WHERE key = ?", {holdPrefix + clientId});
}

Task<> OfflineDb::leaveOrderOpen(QString clientId, QString offlineNo, QString message)
{
    return transaction([=, now = Clock::nowMs()](Sql& sql) {
        sql.execute("INSERT INTO Conflict(client_id, offline_no, kind, message, seen, created_at) "
                    "VALUES (?, ?, ?, ?, 0, ?)",
                    {clientId, offlineNo, ConflictEntry::openOrder, message, now});
        sql.execute("DELETE FROM Kv WHERE key = ?", {holdPrefix + clientId});
    });
}

Task<std::vector<OutboxRow>> OfflineDb::outbox(OutboxQuery query)
{
    std::string filter;
    SqlValues values;
    // An empty list is not the same as none: it gives `IN ()`, which matches nothing in SQLite.
    // Two statuses give `IN (?, ?)`, and the limit is bound last, as the third value.
    if (query.statuses) {
        values.assign(query.statuses->begin(), query.statuses->end());
        filter = "WHERE status IN (" + QStringList(query.statuses->size(), "?").join(", ").toStdString() + ") ";
    }
    values.emplace_back(query.limit);
    return guard([=](Sql& sql) { return selectOutbox(sql, filter + "ORDER BY sold_at DESC LIMIT ?", values); });
}

Task<std::vector<OutboxRow>> OfflineDb::pending(int limit)
{
    return guard([=](Sql& sql) {
        return selectOutbox(sql, "WHERE status = ? ORDER BY sold_at ASC LIMIT ?", {OutboxStatus::pending, limit});
    });
}

Task<std::optional<OutboxRow>> OfflineDb::outboxRow(QString clientId)
{
    return guard([=](Sql& sql) {
        const auto row = sql.first("SELECT * FROM Outbox WHERE client_id = ?", {clientId});
        return row ? std::optional(OutboxRow::fromRow(*row)) : std::nullopt;
    });
}

Task<> OfflineDb::markResult(QString clientId, QString status, SyncOutcome outcome)
{
    // Says whether stock was released. Only the client id is known here and not its store, so the
    // sums of every store are then dropped.
    const auto released = co_await transaction([=, now = Clock::nowMs()](Sql& sql) {
        sql.execute("UPDATE Outbox SET status = ?, last_error = ?, server_invoice = COALESCE(?, server_invoice), "
                    "server_tx_id = COALESCE(?, server_tx_id), conflicts = COALESCE(?, conflicts), "
                    "attempts = attempts + ?, updated_at = ? WHERE client_id = ?",
                    {status, outcome.error, outcome.invoice, outcome.txId,
                     outcome.conflicts ? SqlValue(dumpJson(*outcome.conflicts)) : SqlValue(),
                     outcome.countAttempt ? 1 : 0, now, clientId});
        // A sale that is still unsent keeps its stock lines, as the delete is not even tried. A
        // settled sale without lines gives false, and the sums in memory stay.
        return !OutboxStatus::isUnsent(status)
               && sql.execute("DELETE FROM OutboxStock WHERE client_id = ?", {clientId}) > 0;
    });
    // Sales settle only while the service answers, so summing afresh holds up no offline scan.
    if (released)
        unsentStock_.clear();
}

Task<> OfflineDb::purgeSynced()
{
    // `markResult` stamps updated_at, so the days count from the result and not from the sale. It
    // has also removed the stock lines by then, which is why only the sale's row goes here.
    return execute("DELETE FROM Outbox WHERE status IN (?, ?) AND updated_at < ?",
                   {OutboxStatus::synced, OutboxStatus::duplicate, qint64(Clock::nowMs() - keepSettledFor.count())});
}

Task<int> OfflineDb::unsentCount()
{
    return count("SELECT COUNT(*) AS n FROM Outbox WHERE status IN (?, ?)",
                 {OutboxStatus::pending, OutboxStatus::failed});
}

Task<Quantities> OfflineDb::unsentStock(QString storeId)
{
    if (const auto known = unsentStock_.find(storeId); known != unsentStock_.end())
        co_return known->second;
    const Quantities sums = co_await guard([=](Sql& sql) {
        Quantities read;
        for (const SqlRow& row : sql.query("SELECT s.variation_id, s.base_qty FROM OutboxStock s "
                                           "JOIN Outbox o ON o.client_id = s.client_id "
                                           "WHERE s.store_id = ? AND o.status IN (?, ?)",
                                           {storeId, OutboxStatus::pending, OutboxStatus::failed})) {
            const StockLine line = stockLine(row);
            // Added up as decimals, since base_qty is text and SQL's SUM would go through floating
            // point. Unsent sales of 2 and 3 of one variation give 5.
            read[line.variationId] += line.baseQty;
        }
        return read;
    });
    unsentStock_[storeId] = sums;
    co_return sums;
}

Task<int> OfflineDb::remapCustomer(QString offlineId, QString serverId)
{
    return transaction([=](Sql& sql) {
        int changed = 0;
        for (const SqlRow& row : sql.query("SELECT client_id, payload FROM Outbox WHERE status IN (?, ?)",
                                           {OutboxStatus::pending, OutboxStatus::failed})) {
            Json payload = parseJson(row["payload"].utf8());
            // A payload without a customer id gives nothing, which differs from any id, so the
            // assignment below replaces an id that is there and never adds a customer.
            if (ifText(member(member(payload, "customer"), "id")) != offlineId)
                continue;
            payload["customer"]["id"] = serverId;
            changed +=
                sql.execute("UPDATE Outbox SET payload = ? WHERE client_id = ?", {dumpJson(payload), row["client_id"]});
        }
        return changed;
    });
}

} // namespace dg
