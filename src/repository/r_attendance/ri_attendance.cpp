/*
 * Carries out the attendance operations as requests to the service through a shared `Api`. Each
 * method returns the task of `Api` unchanged, so a failure reaches the caller without being
 * handled here.
 */
#include "repository/r_attendance/ri_attendance.h"

#include "base/iso_time.h"
#include "core/api/api.h"

namespace dg {

Task<AttendanceSettingModel> RIAttendance::getSetting()
{
    return api_->get<AttendanceSettingModel>("/app/hrm/attendances/settings");
}

Task<MainStatusModel> RIAttendance::checkIn(EnPosition position)
{
    // The path says `check-int`, the same spelling as in the service's field names.
    return api_->post<MainStatusModel>("/app/hrm/attendances/check-int", position.toJson());
}

Task<MainStatusModel> RIAttendance::checkOut(EnPosition position)
{
    return api_->post<MainStatusModel>("/app/hrm/attendances/check-out", position.toJson());
}

Task<MainStatusModel> RIAttendance::earlyOut(QString note)
{
    return api_->post<MainStatusModel>("/app/hrm/attendances/ask-early-out", {{"note", note}});
}

Task<AttendanceHistoryResponseModel> RIAttendance::getHistory(DateRange range, int page)
{
    // The limit is fixed at ten, so a caller moves through a longer history by changing `page`.
    return api_->get<AttendanceHistoryResponseModel>(
        "/app/hrm/attendances/history",
        {{"start_date", isoDay(range.start)}, {"end_date", isoDay(range.end)}, {"limit", 10}, {"page", page}});
}

} // namespace dg
