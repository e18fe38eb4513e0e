/*
 * Passes printer reads and writes to the local database and announces each finished write.
 */
#include "repository/r_device/ri_device.h"

#include "core/storage/database_helper.h"

namespace dg {

Task<std::vector<DeviceModel>> RIDevice::getDevices()
{
    return db_->getDevices();
}

Task<> RIDevice::storeDevice(DeviceModel device)
{
    // The write is awaited first, so listeners that read again find the new state, and a write
    // that throws announces nothing.
    co_await db_->storeDevice(device);
    changed.notify();
}

Task<> RIDevice::updateDevice(DeviceModel device)
{
    co_await db_->updateDevice(device);
    changed.notify();
}

Task<> RIDevice::deleteDevice(DeviceModel device)
{
    co_await db_->deleteDevice(device);
    changed.notify();
}

} // namespace dg
