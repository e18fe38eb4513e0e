/*
 * Declares a position and the service that finds it; the device's version checks access before it
 * asks Geolocation for a reading.
 */
#pragma once

#include "base/json_fwd.h"
#include "plugins/geolocation/geolocation.h"

namespace dg {

// The order of the members matters, since current() fills them by position, latitude first.
struct EnPosition {
    double lang = 0; // the latitude
    double longitude = 0;

    Json toJson() const;
    bool operator==(const EnPosition&) const = default;
};

class LocationService : public Shared {
public:
    /// Fails with a `DeviceFailure` and with nothing else.
    virtual Task<EnPosition> current() = 0;
};

class DeviceLocationService final : public LocationService {
public:
    explicit DeviceLocationService(std::shared_ptr<Geolocation> geolocation) : geolocation_(std::move(geolocation)) {}

    Task<EnPosition> current() override;

private:
    Task<> requireAccess();

    std::shared_ptr<Geolocation> geolocation_;
};

} // namespace dg
