#pragma once

#include "feature/attendance/controller/c_attendance_main.h"

namespace dg {

struct DAttendanceEarlyOut {
    static void show(const std::shared_ptr<CAttendanceMain>& c);
};

} // namespace dg
