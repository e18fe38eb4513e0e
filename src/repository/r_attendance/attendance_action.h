#pragma once

#include "repository/r_attendance/model/attendance_model.h"

namespace dg {

enum class AttendanceAction { checkIn, checkOut, earlyOut, earlyOutPending, none };

/// The one thing that the employee can do at that moment.
AttendanceAction attendanceAction(const std::optional<AttendanceSettingModel>& setting, const QDateTime& now);

} // namespace dg
