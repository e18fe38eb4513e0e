/*
 * Declares the ROffline implementation that works over HTTP through a shared Api. The store is
 * passed to each call and never remembered here, so calls for different stores can overlap.
 */
#pragma once

#include "repository/r_offline/r_offline.h"

namespace dg {

class Api;

class RIOffline final : public ROffline {
public:
    // The pointer must not be null, since the methods dereference it without a test.
    explicit RIOffline(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<CatalogFetch> catalog(QString storeId, qint64 since, std::optional<QString> etag) override;
    Task<Json> customers(QString storeId, int page, qint64 since) override;
    Task<Json> stocks(QString storeId, qint64 since) override;
    Task<SyncBatch> syncBatch(QString storeId, QString deviceCode, Json transactions, Json customers) override;
    Task<std::optional<QString>> repeatHold(QString storeId, QString key, Json body) override;
    Task<> removeHeldOrder(QString storeId, QString id) override;

private:
    // Shared by customers and stocks; the query is theirs to fill.
    Task<Json> download(QString path, QString storeId, Json query);

    std::shared_ptr<Api> api_;
};

} // namespace dg
