/*
 * Drives the attendance page through clicks and typed text, then checks what the page shows
 * against what the service was sent. The fixture opens the page for each test, and checkIn() is
 * the step that most of the flows build on. The tests steer the clock, the geolocation and the
 * service's faults themselves, so the time of day, a failed position and a late answer are all
 * reached without waiting.
 */
#include "support/app_test.h"

namespace dg::test {

class AttendanceFlow : public AppTest {
protected:
    AttendanceFlow()
    {
        startInShop();
        open("/attendance/main");
    }

    void checkIn()
    {
        // The submit is double-clicked to act as a hasty tap; the first test asserts that just one
        // request goes out.
        click("Absen Masuk");
        doubleClick("attendance.submit");
    }
};

TEST_F(AttendanceFlow, CheckingInSendsThePositionAndTheClockOffersTheCheckOut)
{
    checkIn();
    ASSERT_EQ(service.requests("/check-int").size(), 1u);
    EXPECT_EQ(lastRequest("/check-int").body, R"({"lang":-6.9175,"long":107.6191})");
    EXPECT_TRUE(shows("Sedang bekerja") && shows("Keluar Lebih Awal"));

    // The clock jumps to 16:00 and a second more passes so that the page can tick. Comparing the
    // prefix 16:00:0 accepts 16:00:00 to 16:00:09.
    clock.set(QDateTime(Clock::today(), QTime(16, 0)));
    advance(1s);
    EXPECT_TRUE(textOf("attendance.clock").startsWith("16:00:0"));
    click("Absen Keluar");
    click("attendance.submit");
    EXPECT_FALSE(isEnabled("Sudah Absen"));

    click("Riwayat");
    click("20 Mar 2026");
    EXPECT_TRUE(shows("Detail Absensi") && shows("16:00"));
}

TEST_F(AttendanceFlow, EachLocationFailureShowsItsText)
{
    click("Absen Masuk");
    const auto expectFailure = [&](const QString& retry, const QString& message) {
        click(retry);
        EXPECT_TRUE(shows(message)) << message.toStdString();
        EXPECT_FALSE(isEnabled("attendance.submit"));
    };
    EXPECT_TRUE(shows("-6.917500"));
    // The failures pile up and none is undone, so each text must win over the ones before it: at
    // the end the service is off while the permission is still deniedForever.
    geolocation->position.reset();
    expectFailure("Perbarui lokasi", "Lokasi tidak terdeteksi. Coba lagi di tempat terbuka.");
    geolocation->permission = LocationPermission::denied;
    expectFailure("Coba lagi", "Izin lokasi ditolak. Absensi membutuhkan lokasi Anda.");
    geolocation->permission = LocationPermission::deniedForever;
    expectFailure("Coba lagi", "Izin lokasi ditolak permanen. Buka pengaturan aplikasi untuk mengizinkan lokasi.");
    geolocation->enabled = false;
    expectFailure("Coba lagi", "Layanan lokasi mati. Nyalakan GPS lalu coba lagi.");
}

TEST_F(AttendanceFlow, AReasonToLeaveEarlyOutlivesItsDialogUntilItIsSent)
{
    checkIn();
    click("Keluar Lebih Awal");
    // A note of one blank counts as empty, so no request may leave.
    fill("earlyOut.note", " ");
    click("Kirim");
    EXPECT_TRUE(service.requests("/ask-early-out").empty());
    fill("earlyOut.note", "Anak sakit");
    click("Batal");

    click("Keluar Lebih Awal");
    click("Kirim");
    EXPECT_EQ(lastRequest("/ask-early-out").body, R"({"note":"Anak sakit"})");
    EXPECT_TRUE(shows("Menunggu") && shows("Menunggu Konfirmasi"));
}

TEST_F(AttendanceFlow, ALateAnswerLeavesTheHomePageOpen)
{
    // The answer is held until the page has been left, and must then change nothing on the page
    // below.
    service.inject(Fault::hold("/check-int"));
    checkIn();
    click("page.back");
    service.release();
    settle();
    EXPECT_EQ(page(), "/attendance/main");
}

} // namespace dg::test
