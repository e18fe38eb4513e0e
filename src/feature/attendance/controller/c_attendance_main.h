#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/attendance/attendance_route.h"
#include "repository/r_attendance/attendance_action.h"
#include "repository/r_attendance/r_attendance.h"
#include "ui/form.h"

namespace dg {

class CAttendanceMain final : public ScreenController {
public:
    void onInit() override;
    void onClose() override { ticker_.stop(); }
    Task<> load();
    Task<> enter(AttendanceEntryType type);
    Task<bool> submitEarlyOut();

    AttendanceAction action() const { return attendanceAction(setting(), now()); }

    Observable<std::optional<AttendanceSettingModel>> setting;
    Observable<Status> status;
    Observable<Status> earlyOutStatus;
    Observable<QDateTime> now{Clock::now()};
    /// The reason to leave early. It outlives its dialog.
    TextController note;

private:
    std::shared_ptr<RAttendance> rAttendance_ = find<RAttendance>();
    Timer ticker_;
};

} // namespace dg
