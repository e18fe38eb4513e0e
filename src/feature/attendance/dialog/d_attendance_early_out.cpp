#include "feature/attendance/dialog/d_attendance_early_out.h"

#include "core/widget/kit.h"

namespace dg {

using namespace ui;

void DAttendanceEarlyOut::show(const std::shared_ptr<CAttendanceMain>& c)
{
    spawn(showDialog({.width = 468}, [c](const RouteRef& dialog) {
        return dialogBody("Keluar Lebih Awal",
                          textField(c->note, {.id = "earlyOut.note",
                                              .label = "Alasan",
                                              .hint = "Alasan wajib diisi",
                                              .autofocus = true,
                                              .minLines = 3,
                                              .maxLines = 3}),
                          {textButton({.label = "Batal", .onTap = [dialog] { dialog->close(); }}),
                           WButton({.label = "Kirim",
                                    .onTap = [c, dialog] { spawn(closeWhenDone(c->submitEarlyOut(), dialog)); },
                                    .loading = whileLoading(c->earlyOutStatus),
                                    .height = 40})});
    }));
}

} // namespace dg
