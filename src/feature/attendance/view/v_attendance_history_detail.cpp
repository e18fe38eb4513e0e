#include "feature/attendance/view/v_attendance_history_detail.h"

#include "core/widget/kit.h"
#include "repository/r_attendance/model/attendance_model.h"

namespace dg {

using namespace ui;

QWidget* VAttendanceHistoryDetail::build()
{
    const auto record = route()->argument<AttendanceModel>().value_or(AttendanceModel());
    const auto line = [](const QString& label, const QString& value) {
        return WInfoRow(label, value.isEmpty() ? "-" : value);
    };
    auto* section =
        WSection(Formatter::dateText(record.date),
                 {line("Absen masuk", record.checkInt.orEmpty()), line("Absen keluar", record.checkOut.orEmpty()),
                  line("Terlambat", record.timeLate.orEmpty()), line("Total kerja", record.totalWork.orEmpty()),
                  line("Catatan", record.note.orEmpty())});
    return page({.title = "Detail Absensi"}, scrollView({.padding = 16}, WMaxWidth(560, section)));
}

} // namespace dg
