#pragma once

#include "plugins/geolocation/geolocation.h"

namespace dg {

/// Qt Positioning on Linux, the Location API on Windows.
std::shared_ptr<Geolocation> systemGeolocation();

} // namespace dg
