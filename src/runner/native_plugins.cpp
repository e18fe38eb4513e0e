#include "runner/native_plugins.h"

#include "plugins/registration.h"

namespace dg {

void RegisterNativePlugins(AppEngine& engine)
{
    registerConnectivity(engine.pluginRegistrar("connectivity_plugin"));
    registerSecureStorage(engine.pluginRegistrar("secure_storage_plugin"));
    registerGeolocation(engine.pluginRegistrar("geolocation_plugin"));
    registerPermissions(engine.pluginRegistrar("permissions_plugin"));
    registerReceiptPrinter(engine.pluginRegistrar("receipt_printer_plugin"));
    registerUrlLauncher(engine.pluginRegistrar("url_launcher_plugin"));
}

} // namespace dg
