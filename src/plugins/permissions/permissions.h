#pragma once

#include "base/task.h"

namespace dg {

enum class Permission { bluetoothScan, bluetoothConnect, locationWhenInUse, camera };
enum class PermissionStatus { granted, denied, permanentlyDenied };

class Permissions : public Shared {
public:
    virtual Task<PermissionStatus> request(Permission permission) = 0;
    /// Opens the system's own settings page for the permission, where a refusal is undone, and answers whether it
    /// could.
    virtual bool openSettings(Permission permission) = 0;
};

} // namespace dg
