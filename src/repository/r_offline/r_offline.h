#pragma once

#include "base/large_json.h"
#include "base/task.h"
#include "repository/r_offline/model/sync_batch.h"

namespace dg {

struct CatalogFetch {
    /// Nothing when nothing has changed.
    std::optional<LargeJson> body;
    std::optional<QString> etag;
};

/// The calls that keep the offline copy and the service in step. Each names its own store, whichever is current.
class ROffline : public Shared {
public:
    /// A `since` of 0 asks for everything.
    virtual Task<CatalogFetch> catalog(QString storeId, qint64 since, std::optional<QString> etag) = 0;
    virtual Task<Json> customers(QString storeId, int page, qint64 since) = 0;
    virtual Task<Json> stocks(QString storeId, qint64 since) = 0;
    virtual Task<SyncBatch> syncBatch(QString storeId, QString deviceCode, Json transactions, Json customers) = 0;
    /// Sends a hold again under its key, and gives the id of the order that the service answers with, if it names one.
    virtual Task<std::optional<QString>> repeatHold(QString storeId, QString key, Json body) = 0;
    virtual Task<> removeHeldOrder(QString storeId, QString id) = 0;
};

} // namespace dg
