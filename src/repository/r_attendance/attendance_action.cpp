/*
 * Derives the employee's next action from today's status, the earliest check-out time and a
 * request to leave early.
 */
#include "repository/r_attendance/attendance_action.h"

namespace dg {

AttendanceAction attendanceAction(const std::optional<AttendanceSettingModel>& setting, const QDateTime& now)
{
    if (setting && setting->attendanceStatus == AttendanceStatus::belumAbsen)
        return AttendanceAction::checkIn;
    if (!setting || setting->attendanceStatus != AttendanceStatus::belumPulang)
        return AttendanceAction::none;
    // Without a minimum, `now` is compared with itself and check-out is open. With 17:00 set,
    // 16:59 goes on to the early-out cases and 17:00 checks out.
    if (setting->settingDetail.orEmpty().minCheckOut.value_or(now) <= now)
        return AttendanceAction::checkOut;
    const AttendanceEarlyOutModel& request = setting->earlyOut.orEmpty();
    // A rejected request is not waiting, so the employee may ask again.
    const bool isWaiting = request.status.orEmpty() && request.statusApproval == EarlyOutApproval::pending;
    return isWaiting ? AttendanceAction::earlyOutPending : AttendanceAction::earlyOut;
}

} // namespace dg
