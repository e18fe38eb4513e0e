/*
 * Shows a printer search as it runs, with a card for each printer found so far. The results are
 * rebuilt inside dynamic() from the status and devices of CDeviceFind, and a thin bar on top marks
 * a search under way. Pulling down and the retry button both start a new search.
 */
#include "feature/device/view/v_device_find.h"

#include "core/widget/kit.h"
#include "feature/device/controller/c_device_find.h"
#include "feature/device/widget/w_device_card.h"

namespace dg {

using namespace ui;

namespace {

QWidget* foundPrinter(const std::shared_ptr<CDeviceFind>& c, const DeviceModel& device)
{
    // connecting() holds one id at most, so the spinner replaces the label on the matching card
    // while the others keep theirs.
    auto* action =
        when([c, id = device.id] { return c->connecting() == id; }, [] { return spinner({.size = 20, .stroke = 2.5}); },
             [] { return text("Hubungkan", {.weight = 600, .color = colors::primary}); });
    return WDeviceCard(device, {}, action, [c, device] { spawn(c->onConnect(device)); });
}

QWidget* results(const std::shared_ptr<CDeviceFind>& c)
{
    const auto searchAgain = [c] { spawn(c->onGetData()); };
    const Status status = c->status();
    // Stays null while a search is pending or once it has found something. An error sets it even
    // when printers were found before, and the message then stands above their cards.
    QWidget* placeholder = nullptr;
    if (status.isError()) {
        placeholder = WPlaceholder({.message = status.message(), .onRetry = searchAgain});
    } else if (!status.isPending() && c->devices->empty()) {
        placeholder =
            WPlaceholder({.message = c->type == DeviceTypeModel::bluetooth
                                         ? "Printer tidak ditemukan. Pastikan printer menyala dan sudah dipasangkan."
                                         : "Printer tidak ditemukan di jaringan ini.",
                          .icon = icons::searchOff,
                          .onRetry = searchAgain});
    }
    auto* cards =
        column({.gap = 12}, each(c->devices(), [c](const DeviceModel& device) { return foundPrinter(c, device); }));
    return maxWidth(720, column({}, {expanded(placeholder), cards}));
}

} // namespace

QWidget* VDeviceFind::build()
{
    const auto c = putOnce<CDeviceFind>();
    return page(
        {.title = c->type == DeviceTypeModel::bluetooth ? "Cari Printer Bluetooth" : "Cari Printer WiFi"},
        column({}, {box({.height = 3}, when(whileLoading(c->status), [] { return progressBar({.height = 3}); })),
                    expanded(scrollView({.padding = {16, 13, 16, 16}, .onRefresh = [c] { return c->onGetData(); }},
                                        dynamic([c] { return results(c); })))}));
}

} // namespace dg
