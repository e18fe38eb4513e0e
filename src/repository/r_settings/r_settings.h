#pragma once

#include "base/json.h"
#include "base/task.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_pos/model/setting_pos_model.h"

namespace dg {

/// A store's master data and receipt settings, and the number of the support chat.
class RSettings : public Shared {
public:
    virtual Task<std::optional<QString>> getContactSupport() = 0;

    /// All that the service keeps about the store. It holds the secrets of payment gateways: never log or show it
    /// whole.
    virtual Task<Json> getStoreDetail(QString storeId) = 0;
    virtual Task<MainStatusModel> updateStore(QString storeId, Json body) = 0;

    virtual Task<StoreStruckModel> getStruck(QString storeId) = 0;
    virtual Task<MainStatusModel> updateStruck(QString storeId, StoreStruckModel struck) = 0;
};

} // namespace dg
