#include "repository/r_device/ri_device.h"

#include "core/storage/database_helper.h"

namespace dg {

Task<std::vector<DeviceModel>> RIDevice::getDevices()
{
    return db_->getDevices();
}

Task<> RIDevice::storeDevice(DeviceModel device)
{
    return db_->storeDevice(device);
}

Task<> RIDevice::updateDevice(DeviceModel device)
{
    return db_->updateDevice(device);
}

Task<> RIDevice::deleteDevice(DeviceModel device)
{
    return db_->deleteDevice(device);
}

} // namespace dg
