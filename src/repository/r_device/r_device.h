#pragma once

#include "base/observable.h"
#include "base/task.h"
#include "repository/r_device/model/device_model.h"

namespace dg {

/// The printer that this device remembers. There is at most one.
class RDevice : public Shared {
public:
    virtual Task<std::vector<DeviceModel>> getDevices() = 0;
    /// Replaces whatever was registered.
    virtual Task<> storeDevice(DeviceModel device) = 0;
    virtual Task<> updateDevice(DeviceModel device) = 0;
    virtual Task<> deleteDevice(DeviceModel device) = 0;

    /// After each change that was written, also one made from a page that has been left since.
    Notifier changed;
};

} // namespace dg
