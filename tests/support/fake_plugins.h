#pragma once

#include "plugins/geolocation/geolocation.h"
#include "plugins/permissions/permissions.h"
#include "plugins/url_launcher/url_launcher.h"

namespace dg::test {

struct FakeGeolocation final : Geolocation {
    Task<bool> isServiceEnabled() override { return ready(enabled); }
    Task<LocationPermission> checkPermission() override { return ready(permission); }
    Task<LocationPermission> requestPermission() override { return ready(permission); }
    Task<GeoPosition> currentPosition(Duration) override { co_return position.value(); }

    bool enabled = true;
    LocationPermission permission = LocationPermission::always;
    std::optional<GeoPosition> position = GeoPosition{-6.9175, 107.6191};
};

struct FakePermissions final : Permissions {
    Task<PermissionStatus> request(Permission) override { return ready(answer); }

    PermissionStatus answer = PermissionStatus::granted;
};

struct FakeUrlLauncher final : UrlLauncher {
    Task<bool> launch(QUrl url) override
    {
        opened << url.toString();
        return ready(succeeds);
    }

    QStringList opened;
    bool succeeds = true;
};

} // namespace dg::test
