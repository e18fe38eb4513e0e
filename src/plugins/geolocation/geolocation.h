#pragma once

#include "base/clock.h"

namespace dg {

enum class LocationPermission { denied, deniedForever, whileInUse, always, unableToDetermine };

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

class Geolocation : public Shared {
public:
    virtual Task<bool> isServiceEnabled() = 0;
    virtual Task<LocationPermission> checkPermission() = 0;
    virtual Task<LocationPermission> requestPermission() = 0;
    /// With high accuracy and no distance filter. Throws when no position has arrived within the limit.
    virtual Task<GeoPosition> currentPosition(Duration timeLimit) = 0;
};

} // namespace dg
