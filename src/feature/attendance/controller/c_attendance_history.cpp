/*
 * Fetches the history one page at a time for the chosen range of days.
 */
#include "feature/attendance/controller/c_attendance_history.h"

namespace dg {

void CAttendanceHistory::onChangeRange(DateRange chosen)
{
    // Set before the refresh, because query() reads the range from here.
    range = chosen;
    spawn(refreshList());
}

Task<PageResult<AttendanceModel>> CAttendanceHistory::fetchPage(DateRange days, int page)
{
    const auto answer = co_await rAttendance_->getHistory(days, page);
    co_return {answer.attendances.orEmpty(), answer.totalRows};
}

} // namespace dg
