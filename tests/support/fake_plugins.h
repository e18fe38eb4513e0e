#pragma once

#include "engine/system_settings.h"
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
    bool openSettings(Permission permission) override
    {
        settingsOpened.push_back(permission);
        return true;
    }

    PermissionStatus answer = PermissionStatus::granted;
    std::vector<Permission> settingsOpened;
};

/// Holds to the real launcher's rule, so that an address that it would refuse is not opened here either.
struct FakeUrlLauncher final : UrlLauncher {
    Task<bool> launch(QUrl url) override
    {
        if (!isWebAddress(url))
            return ready(false);
        opened << url.toString();
        return ready(succeeds);
    }

    QStringList opened;
    bool succeeds = true;
};

/// Says what `answer` holds when it is asked again, as the system does after its setting-change message.
struct FakeSystemSettings final : SystemSettings {
    void reload() override
    {
        reduceMotion = answer.reduceMotion;
        textScale = answer.textScale;
    }

    struct {
        bool reduceMotion = false;
        double textScale = 1;
    } answer;
};

} // namespace dg::test
