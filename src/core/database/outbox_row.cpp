/*
 * Turns an offline sale into a database row and back. Reading looks columns up by name, while
 * writing yields bare values by position, so only the writing side depends on column order.
 * Payload, receipt and conflicts travel as JSON text.
 */
#include "core/database/outbox_row.h"

#include "base/iso_time.h"

namespace dg {

OutboxRow OutboxRow::fromRow(const SqlRow& row)
{
    const auto object = [&](const char* column) {
        Json json = parseJson(row[column].utf8());
        asObject(json);
        return json;
    };
    // A null column leaves the list empty. A code that has no text form becomes "null", so the
    // list keeps one entry for each code.
    QStringList conflicts;
    if (!row["conflicts"].isNull()) {
        const Json codes = parseJson(row["conflicts"].utf8());
        for (const Json& code : asArray(codes))
            conflicts.append(anyToString(code).value_or("null"));
    }
    // A null attempts or created_at reads as 0, which for created_at means the start of 1970 UTC;
    // sold_at has no such fallback.
    return {.clientId = row["client_id"].text(),
            .storeId = row["store_id"].text(),
            .offlineNo = row["offline_no"].text(),
            .total = row["total"].text(),
            .shiftId = row["shift_id"].optionalText(),
            .payload = object("payload"),
            .receipt = object("receipt"),
            .soldAt = parseIsoTime(row["sold_at"].text()).value(),
            .status = row["status"].text(),
            .attempts = int(row["attempts"].optionalInteger().value_or(0)),
            .lastError = row["last_error"].optionalText(),
            .serverInvoice = row["server_invoice"].optionalText(),
            .serverTxId = row["server_tx_id"].optionalText(),
            .conflicts = conflicts,
            .createdAt = QDateTime::fromMSecsSinceEpoch(row["created_at"].optionalInteger().value_or(0))};
}

SqlValues OutboxRow::toRow(qint64 updatedAt) const
{
    // The sale time is converted to UTC before it becomes text, whatever zone it was held in.
    return {clientId,
            storeId,
            shiftId,
            offlineNo,
            dumpJson(payload),
            dumpJson(receipt),
            total,
            isoTime(soldAt.toUTC()),
            status,
            attempts,
            lastError,
            serverInvoice,
            serverTxId,
            dumpJson(conflicts),
            createdAt.toMSecsSinceEpoch(),
            updatedAt};
}

} // namespace dg
