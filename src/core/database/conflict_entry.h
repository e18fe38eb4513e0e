#pragma once

#include "base/sqlite.h"

#include <QDateTime>

namespace dg {

/// A warning that a sync run left for the cashier.
struct ConflictEntry {
    /// The hold of a sold cart could not be settled: the order that it made may still be open at the service.
    static constexpr const char* openOrder = "open_order";

    std::optional<qint64> id;
    QString clientId;
    QString offlineNo;
    /// One of the service's conflict codes, "failed", "damaged_file" for a file that was set aside, or `openOrder`.
    QString kind;
    QString message;
    bool seen = false;
    QDateTime createdAt;

    static ConflictEntry fromRow(const SqlRow& row)
    {
        return {.id = row["id"].optionalInteger(),
                .clientId = row["client_id"].text(),
                .offlineNo = row["offline_no"].optionalText().value_or(QString()),
                .kind = row["kind"].text(),
                .message = row["message"].optionalText().value_or(QString()),
                .seen = row["seen"].optionalInteger() == 1,
                .createdAt = QDateTime::fromMSecsSinceEpoch(row["created_at"].optionalInteger().value_or(0))};
    }
};

} // namespace dg
