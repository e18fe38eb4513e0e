/*
 * Keeps each store's working days and answers check-in, check-out, early leave and history from
 * them. A day is added by checkIn, then completed by checkOut through dayAtWork, which finds it
 * only while it has no end. Days stay in order of date with the newest last, and the lookup of
 * today depends on that. Both check-in and check-out first require the caller to be near the
 * store.
 */
#include "base/iso_time.h"
#include "sandbox/endpoints/endpoints.h"

#include <cmath>

namespace dg::sandbox {
namespace {

const QTime shiftStart(8, 0);
const QTime shiftEnd(16, 0);

struct WorkDay {
    QDate date;
    // Set at check-in, while out stays an invalid time until check-out; that is how an open day is
    // told from a finished one.
    QTime in;
    QTime out;
    QString note;
    /// The reason of a request to leave early, which nobody here ever answers.
    QString earlyOut;
};

struct Attendance {
    Attendance(Shop& shop, Store&)
    {
        // Fills in the 60 days before today, oldest first and without Sundays; today is left out
        // so that it can still be checked in. The figures come from the day's distance, so they
        // are the same on each run.
        for (int ago = 60; ago > 0; --ago) {
            const QDate date = shop.now().date().addDays(-ago);
            const bool isLate = ago % 9 == 2;
            if (date.dayOfWeek() != Qt::Sunday) {
                // Ten days ago: 70 % 15 = 10 minutes early, in at 07:50, and 110 % 40 = 30, out at
                // 16:30. Two days ago is late by 5 + 2 = 7 minutes, in at 08:07.
                days.push_back({.date = date,
                                .in = shiftStart.addSecs(60 * (isLate ? 5 + ago % 20 : -(ago * 7 % 15))),
                                .out = shiftEnd.addSecs(60 * (ago * 11 % 40)),
                                .note = isLate ? "Macet di jalan" : ""});
            }
        }
    }

    // Looks at the last day only, which is enough for today. The pointer holds until the next
    // push_back, which may move the days.
    WorkDay* on(QDate date) { return !days.empty() && days.back().date == date ? &days.back() : nullptr; }

    std::vector<WorkDay> days;
};

Attendance& attendanceOf(const Call& call)
{
    return call.store().book<Attendance>(call.shop);
}

QString span(QTime from, QTime to)
{
    // Empty when there is nothing to measure: 08:00 to 08:07 gives "00:07", but arriving early
    // gives no lateness, and a day without an end gives no total, since an invalid time compares
    // as less.
    return from.isValid() && from < to ? QTime(0, 0).addSecs(from.secsTo(to)).toString("HH:mm") : QString();
}

Json row(const WorkDay& day)
{
    return {{"id", day.date.toJulianDay()},
            {"date", isoDay(day.date)},
            {"check_int", day.in.toString("HH:mm")},
            {"check_out", day.out.toString("HH:mm")},
            {"time_late", span(shiftStart, day.in)},
            {"total_work", span(day.in, day.out)},
            {"note", day.note}};
}

Response settings(const Call& call)
{
    const QDate today = call.shop.now().date();
    const auto at = [&](QTime time) { return isoTime(QDateTime(today, time)); };
    Json answer{{"status", true},
                {"attendance_status", "belum_absen"},
                {"location", "must_in_location"},
                {"setting_detail",
                 {{"min_check_int", at(shiftStart.addSecs(-3600))},
                  {"max_check_int", at(shiftStart)},
                  {"min_check_out", at(shiftEnd)}}}};
    // Without a day for today the answer keeps "belum_absen" and has no "today_attendance".
    if (const WorkDay* day = attendanceOf(call).on(today)) {
        answer["attendance_status"] = day->out.isValid() ? "sudah_absen" : "belum_pulang";
        answer["today_attendance"] = row(*day);
        if (!day->earlyOut.isEmpty())
            answer["early_out"] = {{"status", 1}, {"status_approval", "pending"}, {"note", day->earlyOut}};
    }
    return answer;
}

void requireAtStore(const Call& call)
{
    constexpr double metresPerDegree = 111'000;
    // Differences in degrees become metres at one rate for both directions, so 0.001 degrees is
    // 111 metres. A degree of longitude is that long only near the equator.
    const double north = call.required("lang", "Lokasi").toDouble() - Store::latitude;
    const double east = call.required("long", "Lokasi").toDouble() - Store::longitude;
    if (std::hypot(north, east) * metresPerDegree > Store::radius)
        throw Refusal{422, "Anda berada di luar radius toko."};
}

WorkDay& dayAtWork(const Call& call)
{
    WorkDay* day = attendanceOf(call).on(call.shop.now().date());
    // Refuses both before check-in and after check-out, so a second check-out cannot overwrite the
    // first.
    if (!day || day->out.isValid())
        throw Refusal{422, "Anda sedang tidak bekerja."};
    return *day;
}

Response checkIn(const Call& call)
{
    requireAtStore(call);
    const QDateTime now = call.shop.now();
    if (attendanceOf(call).on(now.date()))
        throw Refusal{422, "Anda sudah absen masuk hari ini."};
    attendanceOf(call).days.push_back({.date = now.date(), .in = now.time()});
    return done("Absen masuk tercatat.");
}

Response checkOut(const Call& call)
{
    requireAtStore(call);
    dayAtWork(call).out = call.shop.now().time();
    return done("Absen keluar tercatat.");
}

Response askEarlyOut(const Call& call)
{
    dayAtWork(call).earlyOut = call.required("note", "Alasan");
    return done("Permintaan keluar lebih awal terkirim.");
}

Response history(const Call& call)
{
    Json rows = Json::array();
    for (const WorkDay& day : attendanceOf(call).days) {
        if (call.covers(day.date))
            rows.push_back(row(day));
    }
    // The days are stored oldest first, and the page shows the newest first.
    std::reverse(rows.begin(), rows.end());
    return call.page("attendances", rows);
}

} // namespace

void serveAttendance(Router& router)
{
    router.get("/app/hrm/attendances/settings", settings);
    router.post("/app/hrm/attendances/check-int", checkIn);
    router.post("/app/hrm/attendances/check-out", checkOut);
    router.post("/app/hrm/attendances/ask-early-out", askEarlyOut);
    router.get("/app/hrm/attendances/history", history);
}

} // namespace dg::sandbox
