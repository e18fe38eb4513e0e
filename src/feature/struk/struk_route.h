/*
 * Names the paths of the receipt pages and gives tasks that push them onto the navigator.
 */
#pragma once

#include "ui/navigator.h"

namespace dg {

struct StrukRoute {
    static constexpr auto setting = "/struk/setting";
    static constexpr auto preview = "/struk/preview";

    static RouteList routes();

    static Task<> toSetting() { return closed(Navigator::push(setting)); }
    static Task<> toPreview() { return closed(Navigator::push(preview)); }
};

} // namespace dg
