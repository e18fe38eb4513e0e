#pragma once

#include "core/printer/printer_transport.h"
#include "plugins/receipt_printer/capability_profile.h"

namespace dg {

/// The one way to a receipt printer. Connecting and printing fail with a `DeviceFailure`.
class PrinterService : public Shared {
public:
    using LoadProfile = std::function<Task<CapabilityProfile>(QString name)>;

    explicit PrinterService(std::shared_ptr<PrinterTransport> transport,
                            LoadProfile loadProfile = CapabilityProfile::load)
        : transport(std::move(transport)), loadProfile_(std::move(loadProfile))
    {}

    /// Waits for the prints before it.
    Task<> connect(DeviceModel device);
    /// Connects afresh and sends once. Prints and connections that overlap take turns.
    Task<> print(DeviceModel device, QByteArray bytes);
    Task<CapabilityProfile> profile();

    const std::shared_ptr<PrinterTransport> transport;

private:
    Task<> connectAfter(Task<> earlier, DeviceModel device);
    Task<> connectNow(DeviceModel device);
    Task<> printAfter(Task<> earlier, DeviceModel device, QByteArray bytes);

    LoadProfile loadProfile_;
    std::optional<CapabilityProfile> profile_;
    Task<> lastPrint_ = ready();
};

/// The list with the device at its end. It is no longer than before when the device has no key or is listed already.
std::vector<DeviceModel> mergeDiscovered(std::vector<DeviceModel> devices, const DeviceModel& device);

} // namespace dg
