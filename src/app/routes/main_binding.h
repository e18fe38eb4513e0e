#pragma once

#include "core/environment/app_environment.h"

namespace dg {

struct MainBinding {
    /// Makes and registers every long-lived service. It touches neither the disk nor the network.
    static void dependencies(const AppEnvironment& environment);
    /// Stops their timers and lets go of them.
    static void release();
};

} // namespace dg
