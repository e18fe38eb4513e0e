#pragma once

#include "plugins/permissions/permissions.h"
#include "ui/controller.h"

namespace dg {

enum class CameraAccess { checking, granted, denied, permanentlyDenied };

/// The camera page: asks for the camera, and hands back the first code that it reads.
class CScanBarcode final : public Controller {
public:
    void onInit() override { spawn(checkPermission()); }

    Task<CameraAccess> checkPermission();
    std::optional<QString> onDetect(const std::vector<std::optional<QString>>& values);
    void openSettings();

    std::function<Task<PermissionStatus>()> requestCamera;
    std::function<void()> settings;
    Observable<CameraAccess> access{CameraAccess::checking};
    std::optional<QString> delivered;
};

} // namespace dg
