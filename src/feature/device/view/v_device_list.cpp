/*
 * Lists the stored printers and leads to the pages for adding and editing one. The add button
 * opens a sheet for the connection type and hands the still pending answer to CDeviceList::add(),
 * which goes on only if a type was chosen.
 */
#include "feature/device/view/v_device_list.h"

#include "core/widget/kit.h"
#include "feature/device/controller/c_device_list.h"
#include "feature/device/widget/w_device_card.h"

namespace dg {

using namespace ui;

namespace {

Task<std::optional<DeviceTypeModel>> askForType()
{
    // Each choice closes the sheet with its own type, which becomes the result; leaving without a
    // choice gives an empty optional.
    return resultOf<DeviceTypeModel>(showSheet({.width = 520, .padding = {8, 0, 8, 16}}, [](const RouteRef& sheet) {
        const auto choice = [sheet](const QString& label, DeviceTypeModel type) {
            return tile(
                {.leading = deviceBadge(type), .title = label, .onTap = [=] { sheet->close(type); }, .radius = 12});
        };
        return column({},
                      {padded({16, 0, 16, 8}, text("Jenis printer", {.size = 18, .weight = 800})),
                       choice("Bluetooth", DeviceTypeModel::bluetooth), choice("WiFi / LAN", DeviceTypeModel::wlan)});
    }));
}

QWidget* printers(const std::shared_ptr<CDeviceList>& c)
{
    // The order of these checks matters: an error replaces printers that are already loaded, while
    // a reload keeps them on screen and shows the spinner only when the list is empty.
    if (c->status->isError())
        return WPlaceholder({.message = c->status->message(), .onRetry = [c] { spawn(c->onGetData()); }});
    if (c->devices->empty() && c->status->isPending())
        return spinner();
    if (c->devices->empty())
        return WPlaceholder({.message = "Belum ada printer. Tambahkan printer Bluetooth atau WiFi.",
                             .icon = icons::printDisabled.outlined()});
    return WMaxWidth(720,
                     column({.gap = 12}, each(c->devices(), [c](const DeviceModel& device) {
                                // Starts with a separator because the card appends it directly to
                                // the address: the size label comes next, then the note on
                                // automatic printing if that is on.
                                const QString details =
                                    " • " + labelOf(device.paperSize) + (device.autoPrint ? " • Cetak otomatis" : "");
                                return WDeviceCard(device, details, chevron(), [c, device] { spawn(c->edit(device)); });
                            })));
}

} // namespace

QWidget* VDeviceList::build()
{
    const auto c = putOnce<CDeviceList>();
    return page(
        {.title = "Printer", .fab = fab({.label = "Tambah Printer", .onTap = [c] { spawn(c->add(askForType())); }})},
        scrollView({.padding = 16, .onRefresh = [c] { return c->onGetData(); }}, dynamic([c] { return printers(c); })));
}

} // namespace dg
