/*
 * Fills the shared menu page with two rows, one for the devices and one for the receipt settings,
 * each starting its route's task.
 */
#include "feature/other/view/v_setting_menu.h"

#include "feature/device/device_route.h"
#include "feature/other/widget/w_menu_list.h"
#include "feature/struk/struk_route.h"

namespace dg {

using namespace ui;

QWidget* VSettingMenu::build()
{
    return WMenuPage("Pengaturan",
                     {{"Perangkat", icons::print.outlined(), [] { spawn(DeviceRoute::toList()); }},
                      {"Struk Belanja", icons::receipt.outlined(), [] { spawn(StrukRoute::toSetting()); }}});
}

} // namespace dg
