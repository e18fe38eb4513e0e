/*
 * Names the stock take's paths and opens them; success replaces the wizard, so going back does not
 * reopen it.
 */
#pragma once

#include "ui/navigator.h"

namespace dg {

struct OpnameStockRoute {
    static constexpr auto main = "/opname_stock/main";
    static constexpr auto success = "/opname_stock/success";

    static RouteList routes();

    static void toMain() { spawn(Navigator::push(main)); }
    static void toSuccess(const RouteRef& wizard) { wizard->replaceWith(success); }
};

} // namespace dg
