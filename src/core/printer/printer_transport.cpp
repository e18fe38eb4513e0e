/*
 * Passes printer work on to a shared PrinterManager after translating the app's device model and
 * device type into the manager's own inputs and PrinterType.
 */
#include "core/printer/printer_transport.h"

namespace dg {
namespace {

// A two-way choice: whatever is not bluetooth is treated as a network printer, so a new device
// type would land there too.
PrinterType printerType(DeviceTypeModel type)
{
    return type == DeviceTypeModel::bluetooth ? PrinterType::bluetooth : PrinterType::network;
}

} // namespace

Task<bool> ThermalPrinterTransport::connect(DeviceModel device)
{
    // A missing name or address becomes an empty string, so the manager is asked to connect even
    // then.
    if (device.type == DeviceTypeModel::bluetooth)
        return manager_->connect(BluetoothPrinterInput{.name = device.name.value_or("")});
    return manager_->connect(NetworkPrinterInput{.host = device.ip.value_or(""), .timeout = 5s});
}

Task<> ThermalPrinterTransport::disconnect(DeviceTypeModel type)
{
    manager_->disconnect(printerType(type));
    return ready();
}

Task<bool> ThermalPrinterTransport::send(DeviceTypeModel type, QByteArray bytes)
{
    return manager_->send(printerType(type), bytes);
}

bool ThermalPrinterTransport::isConnected(DeviceTypeModel type) const
{
    return manager_->isConnected(printerType(type));
}

Subscription ThermalPrinterTransport::discover(DeviceTypeModel type, DiscoveryListener listener)
{
    return manager_->discover(printerType(type), std::move(listener));
}

} // namespace dg
