#pragma once

#include "ui/navigator.h"

#include <functional>

namespace dg {

struct CustomerAddArgs {
    /// Where the page was left while it saved.
    std::function<void()> savedAfterLeaving;
};

struct CustomerRoute {
    static constexpr auto list = "/customer/list";
    static constexpr auto add = "/customer/add";

    static RouteList routes();

    static Task<> toList() { return closed(Navigator::push(list)); }
    /// True when a customer was saved.
    static Task<bool> toAdd(CustomerAddArgs args = {}) { return closedWithTrue(Navigator::push(add, std::move(args))); }
};

} // namespace dg
