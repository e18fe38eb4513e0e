/*
 * Runs connections and prints one at a time over a single transport. `connect` and `print` each
 * chain a task behind `lastPrint_` and store it there for the next call to wait on; both reach the
 * printer through `connectNow`.
 */
#include "core/printer/printer_service.h"

#include "core/errors/failure.h"

namespace dg {
namespace {

template <class Step>
Task<bool> succeeds(Step step)
{
    // A thrown error and an answer of false become the same result, so callers raise one
    // `DeviceFailure` for either.
    try {
        co_return co_await step();
    } catch (...) {
        co_return false;
    }
}

} // namespace

Task<> PrinterService::connect(DeviceModel device)
{
    // There is one connection, and connecting anew would cut off the receipt that is on its way.
    lastPrint_ = connectAfter(lastPrint_, std::move(device));
    return lastPrint_;
}

Task<> PrinterService::connectAfter(Task<> earlier, DeviceModel device)
{
    // The earlier job's failure is caught here; it belongs to its own caller and must not stop
    // this one.
    co_await attempt(std::move(earlier));
    co_await connectNow(std::move(device));
}

Task<> PrinterService::connectNow(DeviceModel device)
{
    // An open Bluetooth connection is reused, while other types are disconnected and connected
    // again.
    if (transport->isConnected(device.type)) {
        if (device.type == DeviceTypeModel::bluetooth)
            co_return;
        // A network printer may have been switched off since, and the old connection would not show it.
        co_await transport->disconnect(device.type);
    }
    if (!co_await succeeds([&] { return transport->connect(device); }))
        throw DeviceFailure("Gagal menyambungkan ke perangkat");
}

Task<> PrinterService::print(DeviceModel device, QByteArray bytes)
{
    lastPrint_ = printAfter(lastPrint_, std::move(device), std::move(bytes));
    return lastPrint_;
}

Task<> PrinterService::printAfter(Task<> earlier, DeviceModel device, QByteArray bytes)
{
    co_await attempt(std::move(earlier));
    // Calling `connect` here would queue behind this very print, and the two would wait for each
    // other forever.
    co_await connectNow(device);
    if (!co_await succeeds([&] { return transport->send(device.type, bytes); }))
        throw DeviceFailure("Gagal mengirim data ke printer");
}

Task<CapabilityProfile> PrinterService::profile()
{
    // If loading fails, `profile_` stays empty and the next call tries again.
    if (!profile_)
        profile_ = co_await loadProfile_("default");
    co_return *profile_;
}

std::vector<DeviceModel> mergeDiscovered(std::vector<DeviceModel> devices, const DeviceModel& device)
{
    // The type counts as well, so equal keys on different connection types remain two devices.
    const auto isSame = [&](const DeviceModel& other) {
        return other.type == device.type && other.key() == device.key();
    };
    if (!device.key().value_or("").isEmpty() && std::ranges::none_of(devices, isSame))
        devices.push_back(device);
    return devices;
}

} // namespace dg
