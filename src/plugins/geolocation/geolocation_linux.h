/*
 * Declares location over a Qt source that a passed-in function makes, so the source can be
 * replaced.
 */
#pragma once

#include "plugins/geolocation/geolocation.h"

#include <QGeoPositionInfoSource>

namespace dg {

class PositioningGeolocation final : public Geolocation {
public:
    /// Gives null where the system has no location service.
    using MakeSource = std::function<std::unique_ptr<QGeoPositionInfoSource>()>;

    explicit PositioningGeolocation(MakeSource makeSource) : makeSource_(std::move(makeSource)) {}

    Task<bool> isServiceEnabled() override;
    Task<LocationPermission> checkPermission() override;
    // There is no prompt to show ahead of time, so asking gives the same answer as checking.
    Task<LocationPermission> requestPermission() override { return checkPermission(); }
    Task<GeoPosition> currentPosition(Duration timeLimit) override;

private:
    // Called anew for each query; the caller owns the source it gets.
    MakeSource makeSource_;
};

} // namespace dg
