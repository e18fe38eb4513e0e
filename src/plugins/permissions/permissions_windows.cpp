#include "plugins/permissions/consent_windows.h"
#include "plugins/permissions/system_permissions.h"

#include <shellapi.h>

namespace dg {
namespace {

/// Windows shows a desktop program no prompt: the privacy settings decide, and they leave Bluetooth open.
class PrivacySettings final : public Permissions {
    Task<PermissionStatus> request(Permission permission) override
    {
        const bool refused = (permission == Permission::camera && isRefused(L"webcam"))
                             || (permission == Permission::locationWhenInUse && isRefused(L"location"));
        return ready(refused ? PermissionStatus::permanentlyDenied : PermissionStatus::granted);
    }

    // The settings app is reached by its own scheme, which the web launcher rightly refuses; these addresses are fixed.
    bool openSettings(Permission permission) override
    {
        const wchar_t* page = permission == Permission::camera              ? L"ms-settings:privacy-webcam"
                              : permission == Permission::locationWhenInUse ? L"ms-settings:privacy-location"
                                                                            : L"ms-settings:bluetooth";
        const auto started = ShellExecuteW(nullptr, L"open", page, nullptr, nullptr, SW_SHOWNORMAL);
        return reinterpret_cast<INT_PTR>(started) > 32;
    }
};

} // namespace

bool isSwitchedOff(HKEY root, const std::wstring& capability)
{
    const auto key = LR"(Software\Microsoft\Windows\CurrentVersion\CapabilityAccessManager\ConsentStore\)" + capability;
    wchar_t value[16] = {};
    DWORD size = sizeof value;
    return RegGetValueW(root, key.c_str(), L"Value", RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS
           && value == std::wstring_view(L"Deny");
}

bool isRefused(const std::wstring& capability)
{
    return isSwitchedOff(HKEY_LOCAL_MACHINE, capability) || isSwitchedOff(HKEY_CURRENT_USER, capability)
           || isSwitchedOff(HKEY_CURRENT_USER, capability + LR"(\NonPackaged)");
}

std::shared_ptr<Permissions> systemPermissions()
{
    return std::make_shared<PrivacySettings>();
}

} // namespace dg
