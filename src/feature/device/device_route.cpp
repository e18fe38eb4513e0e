/*
 * Binds the paths for listing, finding and editing printers to the views that are built there.
 */
#include "feature/device/device_route.h"

#include "feature/device/view/v_device_edit.h"
#include "feature/device/view/v_device_find.h"
#include "feature/device/view/v_device_list.h"

namespace dg {

RouteList DeviceRoute::routes()
{
    return {ui::routeTo<VDeviceList>(list), ui::routeTo<VDeviceFind>(find), ui::routeTo<VDeviceEdit>(edit)};
}

} // namespace dg
