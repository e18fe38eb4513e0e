#pragma once

#include "base/task.h"
#include "core/utils/date_range.h"
#include "core/utils/location.h"
#include "repository/r_attendance/model/attendance_model.h"
#include "repository/r_auth/model/user_model.h"

namespace dg {

/// The signed-in employee's attendance. The service judges position, lateness and approval.
class RAttendance : public Shared {
public:
    virtual Task<AttendanceSettingModel> getSetting() = 0;
    virtual Task<MainStatusModel> checkIn(EnPosition position) = 0;
    virtual Task<MainStatusModel> checkOut(EnPosition position) = 0;
    virtual Task<MainStatusModel> earlyOut(QString note) = 0;
    virtual Task<AttendanceHistoryResponseModel> getHistory(DateRange range, int page) = 0;
};

} // namespace dg
