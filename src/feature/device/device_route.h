/*
 * Names the printer pages and opens them; the pushed argument must have the type that the page's
 * controller reads, DeviceTypeModel for finding and DeviceModel for editing.
 */
#pragma once

#include "repository/r_device/model/device_model.h"
#include "ui/navigator.h"

namespace dg {

struct DeviceRoute {
    static constexpr auto list = "/device/list";
    static constexpr auto find = "/device/find";
    static constexpr auto edit = "/device/edit";

    static RouteList routes();

    static Task<> toList() { return closed(Navigator::push(list)); }
    static Task<> toFind(DeviceTypeModel type) { return closed(Navigator::push(find, type)); }
    static Task<> toEdit(const DeviceModel& device) { return closed(Navigator::push(edit, device)); }
};

} // namespace dg
