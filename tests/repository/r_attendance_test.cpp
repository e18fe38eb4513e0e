/*
 * Checks which attendance action fits a given setting and moment, then plays a working day against
 * the test service. The rule is tested on parsed settings with a fixed time, so it needs no
 * service. The repository tests share the fixture's api and clock, and the history they read
 * depends on the check-in and check-out made before it.
 */
#include "repository/r_attendance/attendance_action.h"
#include "repository/r_attendance/ri_attendance.h"
#include "support/service_test.h"

namespace dg::test {

TEST(AttendanceAction, FollowsTheStateAndTheEarliestCheckOut)
{
    // One second before the 16:00 limit used below. The case with a limit of exactly 15:59:59
    // shows that the limit itself already allows a normal check-out.
    const QDateTime now(QDate(2026, 3, 20), QTime(15, 59, 59));
    const auto atWork = [](const char* until, const Json& earlyOut = {}) {
        return Json{{"attendance_status", "belum_pulang"},
                    {"setting_detail", {{"min_check_out", until}}},
                    {"early_out", earlyOut}};
    };
    const char* soon = "2026-03-20T16:00:00";
    // Unknown and missing states give no action, and a state without a time limit allows check-out
    // at once. Before the limit, a request counts as pending only if its status is on as well: "1"
    // with pending waits, 0 with pending does not.
    const std::vector<std::pair<Json, AttendanceAction>> cases{
        {R"({"attendance_status":"belum_absen"})"_js, AttendanceAction::checkIn},
        {R"({"attendance_status":"sudah_absen"})"_js, AttendanceAction::none},
        {R"({"attendance_status":"cuti"})"_js, AttendanceAction::none},
        {R"({})"_js, AttendanceAction::none},
        {R"({"attendance_status":"belum_pulang"})"_js, AttendanceAction::checkOut},
        {atWork("2026-03-20T15:59:59"), AttendanceAction::checkOut},
        {atWork(soon), AttendanceAction::earlyOut},
        {atWork(soon, R"({"status":"1","status_approval":"pending"})"_js), AttendanceAction::earlyOutPending},
        {atWork(soon, R"({"status":"1","status_approval":"approval"})"_js), AttendanceAction::earlyOut},
        {atWork(soon, R"({"status":0,"status_approval":"pending"})"_js), AttendanceAction::earlyOut},
    };
    for (const auto& [json, action] : cases)
        EXPECT_EQ(attendanceAction(AttendanceSettingModel::fromJson(json), now), action) << json;
    EXPECT_EQ(attendanceAction(std::nullopt, now), AttendanceAction::none);
}

class RAttendanceTest : public ServiceTest {
protected:
    std::shared_ptr<RAttendance> rAttendance = std::make_shared<RIAttendance>(api);
};

TEST_F(RAttendanceTest, AWorkingDayEndsUpInTheHistory)
{
    const EnPosition atStore{sandbox::Store::latitude, sandbox::Store::longitude};
    // The refused attempt must leave no trace, or the check-in that follows from the store's own
    // position would not start the day.
    EXPECT_EQ(failureOf(rAttendance->checkIn({-6.2, 106.8})).message, "Anda berada di luar radius toko.");
    await(rAttendance->checkIn(atStore));
    // These six hours on the test clock are what the history reports as "06:00".
    advance(6h);
    await(rAttendance->checkOut(atStore));

    EXPECT_EQ(await(rAttendance->getSetting()).attendanceStatus, AttendanceStatus::sudahAbsen);
    const auto history = await(rAttendance->getHistory(monthRange(Clock::today()), 1));
    // The range covers the whole calendar month, so it ends on the 31st and not on the current
    // day.
    EXPECT_EQ(lastRequest().query,
              (QMap<QString, QString>{
                  {"start_date", "2026-03-01"}, {"end_date", "2026-03-31"}, {"limit", "10"}, {"page", "1"}}));
    EXPECT_EQ(history.attendances->front().totalWork, "06:00");
}

TEST_F(RAttendanceTest, AnUnreadableTimeRuleFailsTheAnswer)
{
    // A time that cannot be read is not treated as a missing limit, which would allow check-out at
    // once.
    service.inject(Fault::answer("/settings", R"({"setting_detail":{"min_check_out":"sore"}})"_js));
    failureOf<ParseFailure>(rAttendance->getSetting());
}

} // namespace dg::test
