#include "feature/attendance/view/v_attendance_entry.h"

#include "core/widget/kit.h"
#include "feature/attendance/controller/c_attendance_entry.h"

namespace dg {

using namespace ui;

namespace {

using EntryController = std::shared_ptr<CAttendanceEntry>;

QWidget* marker(bool isKnown)
{
    return box(
        {.color = isKnown ? colors::primaryTint : colors::line, .radius = pill, .width = 112, .height = 112},
        icon(isKnown ? icons::locationOn : icons::locationSearching, 56, isKnown ? colors::primary : colors::hint));
}

QWidget* finding(const EntryController& c)
{
    if (c->locateStatus->isLoading())
        return text("Mencari lokasi...", {.color = colors::muted, .align = Qt::AlignHCenter});
    if (c->locateStatus->isError())
        return WPlaceholder({.message = c->locateStatus->message(),
                             .icon = icons::locationOff.outlined(),
                             .onRetry = [c] { spawn(c->locate()); }});
    const auto& position = c->position();
    if (!position)
        return nullptr;
    return WSection("Lokasi Anda", {WInfoRow("Latitude", QString::number(position->lang, 'f', 6)),
                                    WInfoRow("Longitude", QString::number(position->longitude, 'f', 6)), space(6),
                                    caption("Server memeriksa apakah Anda berada di radius toko.")});
}

} // namespace

QWidget* VAttendanceEntry::build()
{
    const auto c =
        putOwn<CAttendanceEntry>(route()->argument<AttendanceEntryType>().value_or(AttendanceEntryType::checkIn));
    const QString title = c->type == AttendanceEntryType::checkIn ? "Absen Masuk" : "Absen Keluar";
    const auto isKnown = [c] { return c->position->has_value(); };
    const auto again = [c] {
        return textButton(
            {.label = "Perbarui lokasi", .icon = icons::myLocation, .onTap = [c] { spawn(c->locate()); }});
    };

    auto* parts = column({.gap = 16}, {aligned(Qt::AlignHCenter, keyed(isKnown, marker)),
                                       dynamic([c] { return finding(c); }), when(isKnown, again),
                                       WButton({.id = "attendance.submit",
                                                .label = title,
                                                .onTap = [c] { spawn(c->submit()); },
                                                .enabled = isKnown,
                                                .loading = whileLoading(c->submitStatus)})});
    return page({.title = title}, scrollView({.padding = {16, 24}}, WMaxWidth(520, parts)));
}

} // namespace dg
