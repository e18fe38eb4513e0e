/*
 * Declares the RDevice implementation that keeps the printer in the local database.
 */
#pragma once

#include "repository/r_device/r_device.h"

namespace dg {

class DatabaseHelper;

class RIDevice final : public RDevice {
public:
    // The helper must not be null, as the methods call it without a test.
    explicit RIDevice(std::shared_ptr<DatabaseHelper> db) : db_(std::move(db)) {}

    Task<std::vector<DeviceModel>> getDevices() override;
    Task<> storeDevice(DeviceModel device) override;
    Task<> updateDevice(DeviceModel device) override;
    Task<> deleteDevice(DeviceModel device) override;

private:
    std::shared_ptr<DatabaseHelper> db_;
};

} // namespace dg
