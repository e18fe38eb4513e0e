#pragma once

#include "base/json.h"
#include "base/sqlite.h"
#include "core/storage/token_storage.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_device/model/device_model.h"
#include "repository/r_main/model/store_model.h"

namespace dg {

/// "main.db": the account, the chosen store, the printer, and a saved cart for each store.
/// Every operation fails with `DatabaseFailure`.
class DatabaseHelper : public Shared {
public:
    DatabaseHelper(std::shared_ptr<TokenStorage> tokens, DatabaseFactory factory);

    Task<std::optional<UserModel>> getUser();
    Task<> storeUser(const UserModel& user);
    Task<std::optional<StoreModel>> getStore();
    Task<> storeStore(const StoreModel& store);
    /// The user and the store.
    Task<> deleteAccount();
    /// Leaves the printer, which belongs to the device and not to the user.
    Task<> deleteSession();

    Task<std::vector<DeviceModel>> getDevices();
    Task<> storeDevice(const DeviceModel& device);
    Task<> updateDevice(const DeviceModel& device);
    Task<> deleteDevice(const DeviceModel& device);

    Task<std::optional<Json>> getCart(const QString& storeId);
    Task<> storeCart(const QString& storeId, const Json& cart);
    /// The same for a cart that is written as JSON already.
    Task<> storeCartText(const QString& storeId, QByteArray text);
    Task<> deleteCart(const QString& storeId);

private:
    Task<> open();
    template <class Job>
    Task<std::invoke_result_t<Job, Sql&>> guard(Job job);

    std::shared_ptr<TokenStorage> tokens_;
    DatabaseFactory factory_;
    std::unique_ptr<Database> db_;
    std::optional<Task<>> opening_;
};

} // namespace dg
