/*
 * Exercises the queue of sales made while the service is down. The fixture breaks the service
 * before it sells, so each test starts on the queue page with one unsent sale. From there the
 * tests sync it, check its layout or export it.
 */
#include "support/app_test.h"
#include "support/queued_sale.h"

#include <QDir>

namespace dg::test {

class QueueFlow : public AppTest {
protected:
    QueueFlow()
    {
        startInShop();
        service.inject(Fault::down());
        sale = queueSale();
        open("/offline/queue");
    }

    OutboxRow sale;
};

TEST_F(QueueFlow, ARefusedSaleIsSentAgainAndItsWarningRead)
{
    EXPECT_TRUE(shows(sale.offlineNo) && shows("Menunggu sinkron"));
    click("Cetak ulang");
    EXPECT_EQ(snackBar(), "Printer belum ada. Tambahkan di Pengaturan > Perangkat.");

    service.recover();
    // The refusal applies once, so the first sync fails with a warning and the resend goes
    // through.
    service.inject(Fault::answer("/transactions/sync", {{{"message", "Shift tidak dikenal."}}, 422}).once());
    click("Sinkron");
    EXPECT_TRUE(shows("Gagal sinkron") && shows("Peringatan sinkron (1 baru)"));

    click("Kirim ulang");
    click("Tandai dibaca");
    EXPECT_TRUE(shows("Tersinkron") && showsPart("Invoice ") && shows("Peringatan sinkron (0 baru)"));
    EXPECT_FALSE(shows("offlineBanner"));
}

TEST_F(QueueFlow, OnAPhoneTheStatusStaysOnTheLineOfTheNumber)
{
    resize(360);
    const auto middle = [this](const QString& name) {
        const QWidget* part = control(name);
        // Heights are compared in window coordinates, because the two texts may have different
        // parents.
        return part->mapTo(&window(), QPoint(0, part->height() / 2)).y();
    };
    EXPECT_NEAR(middle("Menunggu sinkron"), middle(sale.offlineNo), 3);
}

TEST_F(QueueFlow, ABackupNeedsALongEnoughPassPhrase)
{
    const auto backups = [this] { return QDir(folder.path()).entryList({"dagangora-antrean-*"}); };
    click("Ekspor cadangan");
    // Seven characters, one below the minimum of eight; the newline submits the dialog.
    type("pendek7\n");
    EXPECT_EQ(snackBar(), "Kata sandi minimal 8 karakter.");
    EXPECT_TRUE(backups().isEmpty());

    click("Ekspor cadangan");
    type("cukup panjang");
    click("Ekspor");
    // With no backup written, value(0) is empty and the message can't match.
    EXPECT_EQ(snackBar(), "Cadangan 1 transaksi tersimpan di " + folder.filePath(backups().value(0)));
}

} // namespace dg::test
