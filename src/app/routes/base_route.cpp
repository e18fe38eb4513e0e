/*
 * Joins the route lists of the features into the one list from which the application's root is
 * built.
 */
#include "app/routes/base_route.h"

#include "feature/attendance/attendance_route.h"
#include "feature/auth/auth_route.h"
#include "feature/customer/customer_route.h"
#include "feature/device/device_route.h"
#include "feature/main/main_route.h"
#include "feature/offline/offline_route.h"
#include "feature/opening_balance/opening_balance_route.h"
#include "feature/opname_stock/opname_stock_route.h"
#include "feature/other/other_route.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/profile/profile_route.h"
#include "feature/report/report_route.h"
#include "feature/salary/salary_route.h"
#include "feature/struk/struk_route.h"

namespace dg {

RouteList BaseRoute::route()
{
    // A feature whose list does not stand here adds no page to the result.
    const std::vector<RouteList> features{
        // clang-format off
        MainRoute::routes(),
        AuthRoute::routes(),
        DeviceRoute::routes(),
        PosCashierRoute::routes(),
        CustomerRoute::routes(),
        OpeningBalanceRoute::routes(),
        ProfileRoute::routes(),
        OtherRoute::routes(),
        StrukRoute::routes(),
        AttendanceRoute::routes(),
        SalaryRoute::routes(),
        OpnameStockRoute::routes(),
        ReportRoute::routes(),
        OfflineRoute::routes(),
        // clang-format on
    };
    RouteList all;
    // The lists are appended in the order above, so the pages of MainRoute come first. The
    // features are const, so their routes are copied rather than moved.
    for (const RouteList& routes : features)
        all.insert(all.end(), routes.begin(), routes.end());
    return all;
}

} // namespace dg
