/*
 * Searches for printers of one type and connects to the chosen one. A search ends by timeout, by
 * the transport's report, by a new search or by closing the page; these ways meet in stop(), which
 * completes ended_ and so resumes the waiting onGetData(). Connecting runs apart from the search.
 */
#include "feature/device/controller/c_device_find.h"

#include "base/random.h"
#include "core/environment/app_environment.h"
#include "core/widget/w_snack_bar.h"
#include "plugins/permissions/permissions.h"

namespace dg {
namespace {

constexpr Duration scanTimeout = 15s;

Task<bool> ensurePrinterPermission(DeviceTypeModel type)
{
    if (type != DeviceTypeModel::bluetooth)
        co_return true;
    const auto permissions = find<AppEnvironment>()->plugins.permissions;
    const auto scan = permissions->request(Permission::bluetoothScan);
    const auto connect = permissions->request(Permission::bluetoothConnect);
    const auto location = permissions->request(Permission::locationWhenInUse);
    constexpr auto granted = PermissionStatus::granted;
    // Location can stand in for the Bluetooth pair: with scan granted, connect refused and
    // location granted, the result is still true.
    co_return (co_await scan == granted && co_await connect == granted) || co_await location == granted;
}

} // namespace

Task<> CDeviceFind::onGetData()
{
    stop();
    // Copied after stop(), which has just put a fresh completer in place. If a newer search or
    // onClose() completes this one during the permission request, the check below quits before it
    // touches the newer search's state.
    const Completer<> ended = ended_;
    devices = std::vector<DeviceModel>();
    status = Status::loading();

    const auto allowed = co_await attempt(ensurePrinterPermission(type));
    if (ended.isDone())
        co_return;
    // A request that failed holds no true value either, so it ends like a refusal.
    if (allowed.value != true)
        co_return end(Status::error("Izin Bluetooth dibutuhkan untuk mencari printer."));

    scanTimer_.start(scanTimeout, [this] { end(Status::success()); });
    search_ = printer_->transport->discover(
        type, {.onFound = [this](const FoundPrinter& found) { devices = mergeDiscovered(devices(), toDevice(found)); },
               .onDone = [this] { end(Status::success()); },
               .onError = [this] { end(Status::error("Pencarian printer gagal.")); }});
    co_await ended.task();
}

DeviceModel CDeviceFind::toDevice(const FoundPrinter& found) const
{
    DeviceModel device{.id = randomUuid(), .name = found.name.isEmpty() ? found.address : found.name, .type = type};
    (type == DeviceTypeModel::wlan ? device.ip : device.btAddress) = found.address;
    return device;
}

void CDeviceFind::end(const Status& outcome)
{
    status = outcome;
    stop();
}

void CDeviceFind::stop()
{
    scanTimer_.stop();
    search_.reset();
    // Puts a new completer in place before completing the old one, so that code resumed by
    // complete() finds ended_ ready for the next search.
    std::exchange(ended_, {}).complete();
}

Task<bool> CDeviceFind::onConnect(DeviceModel device)
{
    if (connecting())
        co_return false;
    connecting = device.id;
    const auto outcome = co_await attempt(connectAndStore(device));
    connecting = std::nullopt;
    if (!outcome) {
        WSnackBar::show(outcome.failedWith<Failure>() ? messageOf(outcome.error) : "Gagal menyambungkan ke perangkat",
                        WSnackBarType::danger);
        co_return false;
    }
    WSnackBar::show("Perangkat berhasil dihubungkan", WSnackBarType::success);
    route()->close(true);
    co_return true;
}

Task<> CDeviceFind::connectAndStore(DeviceModel device)
{
    // The order matters: when connect() fails, storeDevice() is not reached and the printer is not
    // registered.
    co_await printer_->connect(device);
    co_await rDevice_->storeDevice(device);
}

} // namespace dg
