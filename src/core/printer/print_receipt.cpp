/*
 * Brings together the device list, the layout from `EnPrinterNote` and the `PrinterService`.
 * Receipts go to the first listed device, the same one whose setting `printsAutomatically` reads,
 * while a test page goes to the device passed in.
 */
#include "core/printer/print_receipt.h"

#include "core/errors/failure.h"
#include "core/printer/en_printer_note.h"
#include "core/printer/printer_service.h"
#include "repository/r_device/r_device.h"
#include "repository/r_report/receipt_logo.h"
#include "ui/locator.h"

namespace dg {

Task<> printReceipt(ReceiptJob job)
{
    const auto printer = find<PrinterService>();
    const auto devices = co_await find<RDevice>()->getDevices();
    // Checked before the logo is loaded or the content built, and `front` below needs a list that
    // is not empty.
    if (devices.empty())
        throw DeviceFailure("Printer belum ada. Tambahkan di Pengaturan > Perangkat.");
    const DeviceModel& device = devices.front();

    const StoreStruckModel struck = job.setting ? job.setting->storeStruck.orEmpty() : StoreStruckModel();
    std::optional<QImage> logo;
    // The logo is fetched only if the settings show it and a store is given.
    if (struck.logoStruck.orEmpty() && job.store)
        logo = co_await loadReceiptLogo(job.store->logo);

    const EnReceiptData receipt = job.content(struck);
    const CapabilityProfile profile = co_await printer->profile();
    co_await printer->print(device, EnPrinterNote::build(receipt, device.paperSize, logo, profile));
}

Task<> printTestPage(DeviceModel device)
{
    const auto printer = find<PrinterService>();
    const CapabilityProfile profile = co_await printer->profile();
    co_await printer->print(device, EnPrinterNote::test(device.paperSize, profile));
}

Task<bool> printsAutomatically()
{
    // `attempt` catches the failure, so a sale that asks this is not interrupted by it.
    auto devices = co_await attempt(find<RDevice>()->getDevices());
    co_return devices && !devices->empty() && devices->front().autoPrint;
}

} // namespace dg
