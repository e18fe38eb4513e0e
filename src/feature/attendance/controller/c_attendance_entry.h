#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/attendance/attendance_route.h"
#include "repository/r_attendance/r_attendance.h"

namespace dg {

/// Finds the device's position and posts it. Closes its page with true once the service has taken it.
class CAttendanceEntry final : public ScreenController {
public:
    explicit CAttendanceEntry(AttendanceEntryType type) : type(type) {}

    void onInit() override { spawn(locate()); }
    Task<> locate();
    Task<bool> submit();

    bool canSubmit() const { return position() && !submitStatus->isLoading(); }

    const AttendanceEntryType type;
    Observable<std::optional<EnPosition>> position;
    Observable<Status> locateStatus;
    Observable<Status> submitStatus;

private:
    std::shared_ptr<RAttendance> rAttendance_ = find<RAttendance>();
    std::shared_ptr<LocationService> location_ = find<LocationService>();
};

} // namespace dg
