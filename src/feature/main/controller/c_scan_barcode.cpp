/*
 * Asks for the camera, and closes the page with the first usable code. Both the request and the
 * way to the settings can be replaced by a function; otherwise the permissions plugin is used.
 */
#include "feature/main/controller/c_scan_barcode.h"

#include "core/environment/app_environment.h"

namespace dg {

Task<CameraAccess> CScanBarcode::checkPermission()
{
    access = CameraAccess::checking;
    // Without a plugin the answer is denied, so the page does not stay at checking.
    const auto ask = requestCamera ? requestCamera : [] {
        const auto permissions = find<AppEnvironment>()->plugins.permissions;
        return permissions ? permissions->request(Permission::camera) : ready(PermissionStatus::denied);
    };
    const PermissionStatus answer = co_await ask();
    access = answer == PermissionStatus::granted             ? CameraAccess::granted
             : answer == PermissionStatus::permanentlyDenied ? CameraAccess::permanentlyDenied
                                                             : CameraAccess::denied;
    co_return access();
}

std::optional<QString> CScanBarcode::onDetect(const std::vector<std::optional<QString>>& values)
{
    // Later detections are ignored, so the page closes with one code only.
    if (delivered)
        return std::nullopt;
    // Blank values are passed over: from nothing, "  " and " 899 " the result is "899".
    for (const auto& value : values) {
        if (value && !value->trimmed().isEmpty()) {
            delivered = value->trimmed();
            if (route()->isOpen())
                route()->close(*delivered);
            return delivered;
        }
    }
    return std::nullopt;
}

void CScanBarcode::openSettings()
{
    if (settings) {
        settings();
    } else if (const auto permissions = find<AppEnvironment>()->plugins.permissions) {
        permissions->openSettings(Permission::camera);
    }
}

} // namespace dg
