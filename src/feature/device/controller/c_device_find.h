/*
 * Holds one printer search: the results and status for the page, and the subscription, timer and
 * completer that stop() resets together before the next search begins.
 */
#pragma once

#include "core/controllers/screen_controller.h"
#include "core/printer/printer_service.h"
#include "repository/r_device/r_device.h"

namespace dg {

class CDeviceFind final : public ScreenController {
public:
    void onInit() override { spawn(onGetData()); }
    // The timer and transport callbacks hold a bare `this`, so they have to be stopped with the
    // page; stop() also lets a waiting onGetData() finish.
    void onClose() override { stop(); }

    /// Searches anew, and completes when that search ends.
    Task<> onGetData();
    Task<bool> onConnect(DeviceModel device);

    const DeviceTypeModel type = route()->argument<DeviceTypeModel>().value_or(DeviceTypeModel::wlan);
    Observable<std::vector<DeviceModel>> devices;
    Observable<Status> status;
    /// The id of the printer that is being connected.
    Observable<std::optional<QString>> connecting;

private:
    DeviceModel toDevice(const FoundPrinter& found) const;
    Task<> connectAndStore(DeviceModel device);
    void end(const Status& outcome);
    void stop();

    std::shared_ptr<RDevice> rDevice_ = find<RDevice>();
    std::shared_ptr<PrinterService> printer_ = find<PrinterService>();
    Subscription search_;
    Timer scanTimer_;
    Completer<> ended_;
};

} // namespace dg
