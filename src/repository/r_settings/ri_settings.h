/*
 * Declares the RSettings that asks the service. It holds no store id and no settings: the caller
 * names the store in each call that concerns one.
 */
#pragma once

#include "repository/r_settings/r_settings.h"

namespace dg {

class Api;

class RISettings final : public RSettings {
public:
    explicit RISettings(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<std::optional<QString>> getContactSupport() override;
    Task<Json> getStoreDetail(QString storeId) override;
    Task<MainStatusModel> updateStore(QString storeId, Json body) override;
    Task<StoreStruckModel> getStruck(QString storeId) override;
    Task<MainStatusModel> updateStruck(QString storeId, StoreStruckModel struck) override;

private:
    // Shared, so the Api outlives each request started from here.
    std::shared_ptr<Api> api_;
};

} // namespace dg
