#include "feature/attendance/view/v_attendance_history.h"

#include "core/widget/kit.h"
#include "feature/attendance/attendance_route.h"
#include "feature/attendance/attendance_text.h"
#include "feature/attendance/controller/c_attendance_history.h"

namespace dg {

using namespace ui;

namespace {

QWidget* dayTile(const AttendanceModel& record)
{
    auto* lines =
        column({.gap = 2},
               {text(Formatter::dateText(record.date), {.size = 15, .weight = 700, .maxLines = 1}),
                caption("Masuk " + record.checkInt.value_or("--:--") + " · Keluar " + clockText(record.checkOut), 1)});
    return WPanel({.padding = 14, .onTap = [record] { AttendanceRoute::toHistoryDetail(record); }},
                  row({.gap = 12}, {WIconBadge(icons::eventAvailable, WTone::primary), expanded(lines), chevron()}));
}

} // namespace

QWidget* VAttendanceHistory::build()
{
    const auto c = putOnce<CAttendanceHistory>();
    auto* period = WDateRangeButton(c->range, [c](DateRange range) { c->onChangeRange(range); });
    return page(
        {.title = "Riwayat Absensi", .belowBar = padded({16, 0, 16, 12}, period)},
        WPagedTiles(c, {.emptyText = "Belum ada absensi pada periode ini.", .gridMaxExtent = 420, .itemHeight = 76},
                    dayTile));
}

} // namespace dg
