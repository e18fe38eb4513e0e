#include "feature/device/controller/c_device_list.h"

#include "feature/device/device_route.h"

namespace dg {

void CDeviceList::onInit()
{
    // A printer being connected when its search page was left is registered after the list came back.
    changes_ = rDevice_->changed.listen([this] { spawn(onGetData()); });
    spawn(onGetData());
}

Task<> CDeviceList::onGetData()
{
    if (auto stored = co_await track(status, rDevice_->getDevices()))
        devices = std::move(*stored);
}

Task<> CDeviceList::add(Task<std::optional<DeviceTypeModel>> chosenType)
{
    if (const auto type = co_await chosenType) {
        co_await DeviceRoute::toFind(*type);
        co_await onGetData();
    }
}

Task<> CDeviceList::edit(DeviceModel device)
{
    co_await DeviceRoute::toEdit(device);
    co_await onGetData();
}

} // namespace dg
