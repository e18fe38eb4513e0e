/*
 * Binds the paths of OtherRoute to their views, so that pushing a path builds the view that
 * belongs to it.
 */
#include "feature/other/other_route.h"

#include "feature/other/view/v_help.h"
#include "feature/other/view/v_report_menu.h"
#include "feature/other/view/v_salary_menu.h"
#include "feature/other/view/v_setting_menu.h"

namespace dg {

RouteList OtherRoute::routes()
{
    return {
        ui::routeTo<VReportMenu>(report),
        ui::routeTo<VSalaryMenu>(salary),
        ui::routeTo<VSettingMenu>(setting),
        ui::routeTo<VHelp>(help),
    };
}

} // namespace dg
