#pragma once

#include "repository/r_device/model/device_model.h"
#include "ui/prop.h"

namespace dg {

QWidget* deviceBadge(DeviceTypeModel type);
/// `details` follow the printer's address.
QWidget* WDeviceCard(const DeviceModel& device, const QString& details, QWidget* trailing, ui::Action onTap);

} // namespace dg
