/*
 * Holds the paths of the menu and help pages with an opener for each. The route table and the
 * openers read the same constants, so a path is changed in one place.
 */
#pragma once

#include "ui/navigator.h"

namespace dg {

struct OtherRoute {
    static constexpr auto report = "/other/report";
    static constexpr auto salary = "/other/salary";
    static constexpr auto setting = "/other/setting";
    static constexpr auto help = "/other/help";

    static RouteList routes();

    static Task<> toReport() { return closed(Navigator::push(report)); }
    static Task<> toSalary() { return closed(Navigator::push(salary)); }
    static Task<> toSetting() { return closed(Navigator::push(setting)); }
    static Task<> toHelp() { return closed(Navigator::push(help)); }
};

} // namespace dg
