#include "plugins/permissions/system_permissions.h"

namespace dg {
namespace {

/// A Linux desktop keeps no permissions for a program: it may use what its user may.
class DesktopPermissions final : public Permissions {
    Task<PermissionStatus> request(Permission) override { return ready(PermissionStatus::granted); }
    bool openSettings(Permission) override { return false; }
};

} // namespace

std::shared_ptr<Permissions> systemPermissions()
{
    return std::make_shared<DesktopPermissions>();
}

} // namespace dg
