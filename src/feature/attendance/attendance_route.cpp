/*
 * Pairs each attendance path with the page that shows it, so a path pushed by the openers in the
 * header needs its entry in this list.
 */
#include "feature/attendance/attendance_route.h"

#include "feature/attendance/view/v_attendance_entry.h"
#include "feature/attendance/view/v_attendance_history.h"
#include "feature/attendance/view/v_attendance_history_detail.h"
#include "feature/attendance/view/v_attendance_main.h"

namespace dg {

RouteList AttendanceRoute::routes()
{
    return {
        ui::routeTo<VAttendanceMain>(main),
        ui::routeTo<VAttendanceEntry>(entry),
        ui::routeTo<VAttendanceHistory>(history),
        ui::routeTo<VAttendanceHistoryDetail>(historyDetail),
    };
}

} // namespace dg
