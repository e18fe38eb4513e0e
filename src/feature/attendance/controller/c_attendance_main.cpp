/*
 * Keeps the clock ticking and the attendance setting loaded, and reloads the setting after a check
 * or an early leave has gone through.
 */
#include "feature/attendance/controller/c_attendance_main.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

void CAttendanceMain::onInit()
{
    ticker_.repeat(1s, [this] { now = Clock::now(); });
    spawn(load());
}

Task<> CAttendanceMain::load()
{
    // A load without an answer leaves the previous setting in place.
    if (auto answer = co_await track(status, rAttendance_->getSetting()))
        setting = std::move(answer);
}

Task<> CAttendanceMain::enter(AttendanceEntryType type)
{
    if (co_await AttendanceRoute::toEntry(type))
        co_await load();
}

Task<bool> CAttendanceMain::submitEarlyOut()
{
    // Stops an empty note, and a second request while the first is running.
    if (!note.filled() || earlyOutStatus->isLoading())
        co_return false;
    const auto answer = co_await submit(earlyOutStatus, rAttendance_->earlyOut(note.trimmed()));
    if (!answer)
        co_return false;
    // Reached only on success, so a failed request keeps the typed note.
    note.clear();
    WSnackBar::show(answer->message, WSnackBarType::success);
    co_await load();
    co_return true;
}

} // namespace dg
