#include "feature/attendance/view/v_attendance_main.h"

#include "core/widget/kit.h"
#include "feature/attendance/attendance_text.h"
#include "feature/attendance/dialog/d_attendance_early_out.h"

namespace dg {

using namespace ui;

namespace {

using MainController = std::shared_ptr<CAttendanceMain>;

QString stateLabel(AttendanceStatus state)
{
    switch (state) {
    case AttendanceStatus::belumAbsen: return "Belum absen";
    case AttendanceStatus::belumPulang: return "Sedang bekerja";
    case AttendanceStatus::sudahAbsen: return "Sudah absen";
    case AttendanceStatus::sedangIzin: return "Sedang izin";
    case AttendanceStatus::sedangSakit: return "Sedang sakit";
    case AttendanceStatus::sedangCuti: return "Sedang cuti";
    case AttendanceStatus::sedangLibur: return "Sedang libur";
    case AttendanceStatus::tidakAdaShift: return "Tidak ada shift hari ini";
    case AttendanceStatus::unknown: break;
    }
    return "-";
}

QString approvalLabel(EarlyOutApproval approval)
{
    switch (approval) {
    case EarlyOutApproval::pending: return "Menunggu";
    case EarlyOutApproval::approval: return "Disetujui";
    case EarlyOutApproval::rejected: return "Ditolak";
    case EarlyOutApproval::unknown: break;
    }
    return "-";
}

QWidget* clockBlock(const MainController& c, AttendanceStatus state)
{
    const auto now = [c](const QString& format) {
        return [c, format] { return Formatter::pattern(c->now(), format); };
    };
    return WBrandBlock(
        16, 24,
        column(
            {.gap = 4},
            {named("attendance.clock",
                   text(now("HH:mm:ss"),
                        {.size = 44, .weight = 800, .color = colors::white, .align = Qt::AlignHCenter, .fit = true})),
             text(now("dddd, dd MMMM yyyy"),
                  {.size = 15, .color = withOpacity(colors::white, 0.85F), .align = Qt::AlignHCenter}),
             space(6), aligned(Qt::AlignHCenter, WPill(stateLabel(state), {colors::primary, colors::white}))}));
}

QWidget* actionButton(const MainController& c, AttendanceAction action, AttendanceStatus state)
{
    switch (action) {
    case AttendanceAction::checkIn:
        return filledButton({.label = "Absen Masuk", .icon = icons::login, .onTap = [c] {
                                 spawn(c->enter(AttendanceEntryType::checkIn));
                             }});
    case AttendanceAction::checkOut:
        return filledButton({.label = "Absen Keluar", .icon = icons::logout, .onTap = [c] {
                                 spawn(c->enter(AttendanceEntryType::checkOut));
                             }});
    case AttendanceAction::earlyOut:
        return outlinedButton({.label = "Keluar Lebih Awal", .onTap = [c] { DAttendanceEarlyOut::show(c); }});
    case AttendanceAction::earlyOutPending: return filledButton({.label = "Menunggu Konfirmasi"});
    case AttendanceAction::none: break;
    }
    return filledButton({.label = state == AttendanceStatus::sudahAbsen ? "Sudah Absen" : "Absen Tidak Tersedia",
                         .icon = icons::block});
}

QWidget* earlyOutSection(const AttendanceEarlyOutModel& request)
{
    if (!request.status.orEmpty())
        return nullptr;
    return WSection("Keluar Lebih Awal",
                    {WInfoRow("Status", approvalLabel(request.statusApproval.value_or(EarlyOutApproval::unknown))),
                     WInfoRow("Alasan", orDash(request.note))});
}

QWidget* today(const MainController& c)
{
    const AttendanceSettingModel& setting = *c->setting();
    const AttendanceModel& record = setting.todayAttendance.orEmpty();
    const AttendanceStatus state = setting.attendanceStatus.value_or(AttendanceStatus::unknown);
    return column(
        {.gap = 12},
        {
            clockBlock(c, state),
            WGrid(2, 12,
                  {WStatCard("Absen masuk", clockText(record.checkInt), WTone::success, icons::login),
                   WStatCard("Absen keluar", clockText(record.checkOut), WTone::danger, icons::logout)}),
            WSection("Hari ini",
                     {WInfoRow("Terlambat", clockText(record.timeLate)),
                      WInfoRow("Lokasi", setting.location == "must_in_location" ? "Wajib di lokasi toko" : "Bebas")}),
            earlyOutSection(setting.earlyOut.orEmpty()),
            keyed([c] { return c->action(); },
                  [c, state](AttendanceAction action) { return actionButton(c, action, state); }),
        });
}

} // namespace

QWidget* VAttendanceMain::build()
{
    const auto c = putOnce<CAttendanceMain>();
    const auto reload = [c] { return c->load(); };
    return page(
        {.title = "Absensi",
         .actions = {iconButton({.icon = icons::history, .toolTip = "Riwayat", .onTap = AttendanceRoute::toHistory})}},
        whenPresent(c->setting, c->status, reload, [=] {
            return scrollView({.padding = 16, .onRefresh = reload}, WMaxWidth(560, dynamic([c] { return today(c); })));
        }));
}

} // namespace dg
