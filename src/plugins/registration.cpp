/*
 * Fills the registrar's plug-in slots with their implementations. `isSandbox` decides between the
 * system's services and local substitutes for connectivity and location, and also selects the name
 * for secrets and the hosts for the printer search. Permissions and the URL launcher are the same
 * in both modes. Each function sets its own slot and uses no other slot.
 */
#include "plugins/registration.h"

#include "core/build/build_config.h"
#include "engine/plugin_registrar.h"
#include "plugins/connectivity/system_connectivity.h"
#include "plugins/geolocation/system_geolocation.h"
#include "plugins/permissions/system_permissions.h"
#include "plugins/receipt_printer/printer_manager.h"
#include "plugins/secure_storage/system_secure_storage.h"
#include "plugins/url_launcher/browser_launcher.h"

namespace dg {
namespace {

/// The sandbox is reached over loopback, which is there with or without a network.
class LoopbackConnectivity final : public Connectivity {
    Task<bool> hasNetwork() override { return ready(true); }
    // The answer is constant, so the callback is dropped and the subscription is empty.
    Subscription onChanged(std::function<void(bool)>) override { return {}; }
};

/// A development machine seldom knows where it is, so it stands at the sandbox's shop in Bandung.
class FixedGeolocation final : public Geolocation {
    Task<bool> isServiceEnabled() override { return ready(true); }
    Task<LocationPermission> checkPermission() override { return ready(LocationPermission::whileInUse); }
    // Gives the same answer as the check, so no prompt appears.
    Task<LocationPermission> requestPermission() override { return checkPermission(); }
    // The position is ready at once, which leaves the timeout without a use.
    Task<GeoPosition> currentPosition(Duration) override { return ready(GeoPosition{-6.9175, 107.6191}); }
};

bool isSandbox()
{
    // Each registration that depends on the mode asks here, so the plug-ins agree on it.
    return BuildConfig::current().sandbox;
}

} // namespace

void registerConnectivity(EmbedderPluginRegistrar* registrar)
{
    registrar->plugins.connectivity = isSandbox() ? std::make_shared<LoopbackConnectivity>() : systemConnectivity();
}

void registerSecureStorage(EmbedderPluginRegistrar* registrar)
{
    // On Linux the name is the keychain service under which entries are filed. On Windows it
    // becomes part of the label that seals each secret, and the folder holds the sealed files.
    registrar->plugins.secureStorage = systemSecureStorage(
        {.name = isSandbox() ? "Dagangora Sandbox" : "Dagangora", .folder = registrar->supportDirectory + "/secrets"});
}

void registerGeolocation(EmbedderPluginRegistrar* registrar)
{
    registrar->plugins.geolocation = isSandbox() ? std::make_shared<FixedGeolocation>() : systemGeolocation();
}

void registerPermissions(EmbedderPluginRegistrar* registrar)
{
    registrar->plugins.permissions = systemPermissions();
}

void registerReceiptPrinter(EmbedderPluginRegistrar* registrar)
{
    // The host function is handed over uncalled, so registration does not list the network
    // interfaces. The port keeps the default from `PrinterNetwork`.
    registrar->plugins.printerManager =
        std::make_shared<PrinterManager>(PrinterNetwork{.hosts = isSandbox() ? loopbackHosts : localNetworkHosts});
}

void registerUrlLauncher(EmbedderPluginRegistrar* registrar)
{
    registrar->plugins.urlLauncher = std::make_shared<BrowserLauncher>();
}

} // namespace dg
