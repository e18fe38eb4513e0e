#include "engine/system_settings.h"

#include <windows.h>

#include <algorithm>

namespace dg {
namespace {

#ifndef SPI_GETCLIENTAREAANIMATION
constexpr UINT SPI_GETCLIENTAREAANIMATION = 0x1042;
#endif

class WindowsSettings final : public SystemSettings {
public:
    void reload() override
    {
        // "Show animations in Windows".
        BOOL animates = TRUE;
        if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animates, 0))
            reduceMotion = !animates;
        // "Text size", in percent; the key is missing until the user first moves the slider.
        DWORD percent = 100;
        DWORD size = sizeof percent;
        if (RegGetValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Accessibility)", L"TextScaleFactor",
                         RRF_RT_REG_DWORD, nullptr, &percent, &size)
            != ERROR_SUCCESS)
            percent = 100;
        textScale = std::clamp<DWORD>(percent, 100, 225) / 100.0;
    }
};

} // namespace

std::shared_ptr<SystemSettings> systemSettings()
{
    return std::make_shared<WindowsSettings>();
}

} // namespace dg
