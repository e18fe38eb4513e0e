/*
 * Declares the interface through which printers are connected, fed with bytes and searched for,
 * and the implementation that forwards to a PrinterManager. Only connecting takes a whole device.
 * The other calls name just the device type, so a caller has to pass the type of the device that
 * it connected.
 */
#pragma once

#include "plugins/receipt_printer/printer_manager.h"
#include "repository/r_device/model/device_model.h"

namespace dg {

class PrinterTransport : public Shared {
public:
    virtual Task<bool> connect(DeviceModel device) = 0;
    virtual Task<> disconnect(DeviceTypeModel type) = 0;
    virtual Task<bool> send(DeviceTypeModel type, QByteArray bytes) = 0;
    virtual bool isConnected(DeviceTypeModel type) const = 0;
    /// The search runs until it ends or the subscription is dropped.
    [[nodiscard]] virtual Subscription discover(DeviceTypeModel type, DiscoveryListener listener) = 0;
};

class ThermalPrinterTransport final : public PrinterTransport {
public:
    explicit ThermalPrinterTransport(std::shared_ptr<PrinterManager> manager) : manager_(std::move(manager)) {}

    Task<bool> connect(DeviceModel device) override;
    Task<> disconnect(DeviceTypeModel type) override;
    Task<bool> send(DeviceTypeModel type, QByteArray bytes) override;
    bool isConnected(DeviceTypeModel type) const override;
    Subscription discover(DeviceTypeModel type, DiscoveryListener listener) override;

private:
    // Shared ownership: the manager lives at least as long as this transport.
    std::shared_ptr<PrinterManager> manager_;
};

} // namespace dg
