#pragma once

#include "base/sqlite.h"

#include <QDateTime>

namespace dg {

/// A warning that a sync run left for the cashier.
struct ConflictEntry {
    std::optional<qint64> id;
    QString clientId;
    QString offlineNo;
    /// One of the service's conflict codes, "failed", or "damaged_file" for a file that was set aside.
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
