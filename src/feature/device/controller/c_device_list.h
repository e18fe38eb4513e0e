/*
 * Holds the stored printers and their load status; `changes_` keeps the subscription through which
 * a change reported by RDevice reloads the list.
 */
#pragma once

#include "core/controllers/screen_controller.h"
#include "repository/r_device/r_device.h"

namespace dg {

class CDeviceList final : public ScreenController {
public:
    void onInit() override;

    Task<> onGetData();
    Task<> add(Task<std::optional<DeviceTypeModel>> chosenType);
    Task<> edit(DeviceModel device);

    Observable<std::vector<DeviceModel>> devices;
    Observable<Status> status;

private:
    std::shared_ptr<RDevice> rDevice_ = find<RDevice>();
    Subscription changes_;
};

} // namespace dg
