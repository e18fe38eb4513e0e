#include "repository/r_device/ri_device.h"

#include "core/storage/database_helper.h"

namespace dg {

Task<std::vector<DeviceModel>> RIDevice::getDevices()
{
    return db_->getDevices();
}

Task<> RIDevice::storeDevice(DeviceModel device)
{
    return db_->storeDevice(std::move(device));
}

Task<> RIDevice::updateDevice(DeviceModel device)
{
    return db_->updateDevice(std::move(device));
}

Task<> RIDevice::deleteDevice(DeviceModel device)
{
    return db_->deleteDevice(std::move(device));
}

} // namespace dg
