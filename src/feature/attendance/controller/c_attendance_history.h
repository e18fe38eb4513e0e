/*
 * Supplies a paged list with its query, the chosen days, and with the fetch for one page of them.
 * The list first loads when the controller starts.
 */
#pragma once

#include "core/controllers/paged_list.h"
#include "repository/r_attendance/r_attendance.h"

namespace dg {

class CAttendanceHistory final : public PagedList<AttendanceModel, DateRange> {
public:
    void onInit() override { spawn(refreshList()); }
    void onChangeRange(DateRange chosen);

    // Starts as the month range of today's date.
    Observable<DateRange> range{monthRange(Clock::today())};

private:
    DateRange query() const override { return range(); }
    Task<PageResult<AttendanceModel>> fetchPage(DateRange days, int page) override;

    std::shared_ptr<RAttendance> rAttendance_ = find<RAttendance>();
};

} // namespace dg
