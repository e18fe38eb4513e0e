#pragma once

#include <memory>

namespace dg {

class Connectivity;
class Geolocation;
class Permissions;
class PrinterManager;
class SecureStorage;
class SystemSettings;
class UrlLauncher;

/// What the application asks of the operating system. A runner registers these with the engine; tests put in their own.
struct Plugins {
    std::shared_ptr<Connectivity> connectivity;
    std::shared_ptr<SecureStorage> secureStorage;
    std::shared_ptr<Geolocation> geolocation;
    std::shared_ptr<Permissions> permissions;
    std::shared_ptr<PrinterManager> printerManager;
    std::shared_ptr<UrlLauncher> urlLauncher;
    /// Not a plug-in: the engine reads these itself. Without them the screens move, at the usual text size.
    std::shared_ptr<SystemSettings> systemSettings;
};

} // namespace dg
