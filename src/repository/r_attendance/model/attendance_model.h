/*
 * Describes the service's attendance answers as records whose fields carry their JSON keys.
 * `AttendanceSettingModel` gathers today's status, entry, rules and early-out request, and
 * `attendanceAction` reads it to choose what the employee may do. The history answer holds a list
 * of daily entries.
 */
#pragma once

#include "base/record.h"

#include <QDateTime>

namespace dg {

// `belumAbsen` leads to check-in and `belumPulang` to check-out or leaving early; the other states
// offer no action.
enum class AttendanceStatus {
    belumAbsen,
    belumPulang,
    sudahAbsen,
    sedangIzin,
    sedangSakit,
    sedangCuti,
    sedangLibur,
    tidakAdaShift,
    unknown
};

// `pending` blocks a new request while one exists; the other values leave asking open.
enum class EarlyOutApproval { pending, approval, rejected, unknown };

/// One day of an employee. The times are shown as the service writes them.
struct AttendanceModel {
    LooseField<"id", QString> id;
    Field<"date", QString> date;
    // The key is spelled `check_int` in the service's data, so it must not be corrected here
    // alone.
    LooseField<"check_int", QString> checkInt;
    LooseField<"check_out", QString> checkOut;
    LooseField<"time_late", QString> timeLate;
    LooseField<"total_work", QString> totalWork;
    Field<"note", QString> note;
    DG_RECORD(AttendanceModel);
};

struct AttendanceHistoryResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"attendances", std::vector<AttendanceModel>> attendances;
    DG_RECORD(AttendanceHistoryResponseModel);
};

// These are real date-times because they are compared with the clock, unlike the texts in
// `AttendanceModel`.
struct AttendanceSettingDetailModel {
    Field<"min_check_int", QDateTime> minCheckInt;
    Field<"max_check_int", QDateTime> maxCheckInt;
    // When absent, an employee who has checked in may check out at once.
    Field<"min_check_out", QDateTime> minCheckOut;
    DG_RECORD(AttendanceSettingDetailModel);
};

/// Today's request to leave early; `status` tells whether there is one.
struct AttendanceEarlyOutModel {
    LooseField<"status", bool> status;
    Field<"status_approval", EarlyOutApproval> statusApproval;
    Field<"note", QString> note;
    Field<"time", QString> time;
    DG_RECORD(AttendanceEarlyOutModel);
};

/// Today's state and rules.
struct AttendanceSettingModel {
    Field<"attendance_status", AttendanceStatus> attendanceStatus;
    Field<"today_attendance", AttendanceModel> todayAttendance;
    // Matters to the choice of action only before `min_check_out` is reached.
    Field<"early_out", AttendanceEarlyOutModel> earlyOut;
    Field<"setting_detail", AttendanceSettingDetailModel> settingDetail;
    Field<"location", QString> location;
    // Separate from `attendance_status`, which is the field that decides the action.
    Field<"status", bool> status;
    DG_RECORD(AttendanceSettingModel);
};

} // namespace dg
