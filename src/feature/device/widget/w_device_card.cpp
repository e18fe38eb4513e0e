/*
 * Draws a printer as a card with a badge for its connection type.
 */
#include "feature/device/widget/w_device_card.h"

#include "core/widget/w_ui.h"

namespace dg {

using namespace ui;

QWidget* deviceBadge(DeviceTypeModel type)
{
    return WIconBadge(type == DeviceTypeModel::bluetooth ? icons::bluetooth : icons::wifi, WTone::primary);
}

QWidget* WDeviceCard(const DeviceModel& device, const QString& details, QWidget* trailing, Action onTap)
{
    // Stands in for a missing name, so such a printer shows its address both as the title and in
    // the subtitle; without a key the subtitle holds only the details.
    const QString key = device.key().value_or(QString());
    return card(0, tile({.leading = deviceBadge(device.type),
                         .title = device.name.value_or(key),
                         .subtitle = key + details,
                         .trailing = trailing,
                         .onTap = std::move(onTap),
                         .padding = {16, 14},
                         .radius = 12}));
}

} // namespace dg
