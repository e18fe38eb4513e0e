#pragma once

#include "ui/navigator.h"

namespace dg {

struct BaseRoute {
    /// Every page of the application.
    static RouteList route();
};

} // namespace dg
