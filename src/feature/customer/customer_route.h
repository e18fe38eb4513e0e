#pragma once

#include "ui/navigator.h"

namespace dg {

struct CustomerRoute {
    static constexpr auto list = "/customer/list";
    static constexpr auto add = "/customer/add";

    static RouteList routes();

    static Task<> toList() { return closed(Navigator::push(list)); }
    /// True when a customer was saved.
    static Task<bool> toAdd() { return closedWithTrue(Navigator::push(add)); }
};

} // namespace dg
