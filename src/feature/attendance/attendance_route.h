/*
 * Names the attendance paths and opens their pages. The openers that return nothing spawn the push
 * and do not wait, while toEntry hands back a task whose result is the value the entry page closes
 * with.
 */
#pragma once

#include "repository/r_attendance/model/attendance_model.h"
#include "ui/navigator.h"

namespace dg {

enum class AttendanceEntryType { checkIn, checkOut };

struct AttendanceRoute {
    static constexpr auto main = "/attendance/main";
    static constexpr auto entry = "/attendance/entry";
    static constexpr auto history = "/attendance/history";
    static constexpr auto historyDetail = "/attendance/history_detail";

    static RouteList routes();

    static void toMain() { spawn(Navigator::push(main)); }
    /// True when the check was made.
    static Task<bool> toEntry(AttendanceEntryType type) { return closedWithTrue(Navigator::push(entry, type)); }
    static void toHistory() { spawn(Navigator::push(history)); }
    // The record travels with the push, so the detail page is opened with it rather than with an
    // id.
    static void toHistoryDetail(AttendanceModel record) { spawn(Navigator::push(historyDetail, std::move(record))); }
};

} // namespace dg
