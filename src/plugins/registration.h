#pragma once

struct EmbedderPluginRegistrar;

namespace dg {

// The plug-ins' entry points. They run before the first frame, so none of them touches the system yet.
void registerConnectivity(EmbedderPluginRegistrar* registrar);
void registerSecureStorage(EmbedderPluginRegistrar* registrar);
void registerGeolocation(EmbedderPluginRegistrar* registrar);
void registerPermissions(EmbedderPluginRegistrar* registrar);
void registerReceiptPrinter(EmbedderPluginRegistrar* registrar);
void registerUrlLauncher(EmbedderPluginRegistrar* registrar);

} // namespace dg
