#pragma once

#include "base/json.h"

namespace dg {

/// What the service did with one uploaded sale.
struct SyncItemResult {
    QString clientId;
    /// "created" or "duplicate"; anything else is a refusal.
    QString status;
    std::optional<QString> transactionId;
    std::optional<QString> invoiceNo;
    std::optional<QString> reason;
    QStringList conflicts;
    bool retryable = false;

    static SyncItemResult fromJson(const Json& json);
};

/// The id that the service gave to a customer who was made offline.
struct SyncCustomer {
    QString clientId;
    QString id;
};

struct SyncBatch {
    std::vector<SyncItemResult> results;
    std::vector<SyncCustomer> customers;
    /// A list.
    std::optional<Json> stocks;
    std::optional<qint64> stockCursor;

    static SyncBatch fromJson(const Json& json);
};

} // namespace dg
