/*
 * Locates the device, then posts a check-in or check-out from that position; a successful post
 * closes the page with true, which toEntry's caller awaits.
 */
#include "feature/attendance/controller/c_attendance_entry.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

Task<> CAttendanceEntry::locate()
{
    const auto found = co_await track(locateStatus, location_->current());
    // A search that a later one has overtaken says nothing about the position.
    if (found || locateStatus->isError())
        position = found;
}

Task<bool> CAttendanceEntry::submit()
{
    // Also guarantees that the position dereferenced below is there.
    if (!canSubmit())
        co_return false;
    auto request =
        type == AttendanceEntryType::checkIn ? rAttendance_->checkIn(*position()) : rAttendance_->checkOut(*position());
    // Qualified because this class's own submit() hides the inherited one.
    const auto answer = co_await ScreenController::submit(submitStatus, std::move(request));
    if (!answer)
        co_return false;
    WSnackBar::show(answer->message.value_or("Absensi berhasil"), WSnackBarType::success);
    route()->close(true);
    co_return true;
}

} // namespace dg
