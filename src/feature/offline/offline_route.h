/*
 * Names the queue's path and opens it without waiting for it to close.
 */
#pragma once

#include "ui/navigator.h"

namespace dg {

struct OfflineRoute {
    static constexpr auto queue = "/offline/queue";

    static RouteList routes();

    static void toQueue() { spawn(Navigator::push(queue)); }
};

} // namespace dg
