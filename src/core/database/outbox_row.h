#pragma once

#include "base/json.h"
#include "base/sqlite.h"

#include <QDateTime>

namespace dg {

struct OutboxStatus {
    static constexpr const char* pending = "pending";
    /// Refused; it waits for the cashier to send it again.
    static constexpr const char* failed = "failed";
    static constexpr const char* synced = "synced";
    /// The service already held it.
    static constexpr const char* duplicate = "duplicate";

    static bool isUnsent(const QString& status) { return status == pending || status == failed; }
};

/// One offline sale.
struct OutboxRow {
    /// Also the sale's idempotency key.
    QString clientId;
    QString storeId;
    QString offlineNo;
    QString total;
    std::optional<QString> shiftId;
    Json payload = Json::object();
    Json receipt = Json::object();
    QDateTime soldAt;
    QString status = OutboxStatus::pending;
    int attempts = 0;
    std::optional<QString> lastError;
    std::optional<QString> serverInvoice;
    std::optional<QString> serverTxId;
    QStringList conflicts;
    QDateTime createdAt;

    static OutboxRow fromRow(const SqlRow& row);
    /// In the order of the table's columns.
    SqlValues toRow(qint64 updatedAt) const;
};

/// A hold whose answer never came, of a cart that was then sold: the order that it may have made is removed once the
/// sale is at the service, so that no other till sells its goods again.
struct UnsettledHold {
    /// The sale's key.
    QString clientId;
    QString storeId;
    /// The hold's.
    QString key;
    Json body = Json::object();
    /// When the hold was first sent, and the total that it was priced at, where they are known: the cashier finds its
    /// order in the list by them.
    std::optional<QDateTime> heldAt;
    std::optional<QString> total;
};

} // namespace dg
