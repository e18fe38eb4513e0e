#include "core/offline/sync_worker.h"
#include "feature/main/session/c_main.h"
#include "sandbox/seed/grocery.h"
#include "support/app_test.h"
#include "support/queued_sale.h"

#include <QDir>
#include <QFile>

namespace dg::test {

class OfflineFileFlow : public AppTest {};

TEST_F(OfflineFileFlow, ADamagedFileIsSetAsideAndTheTillSellsOnAndSaysSo)
{
    startInShop();
    service.inject(Fault::down());
    queueSale();
    service.recover();
    quit();
    const QDir databases(folder.filePath("databases"));
    {
        QFile file(databases.filePath("offline.db"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(int(file.size()), '\0'));
    }

    start();
    find<CMain>()->tabIndex = 2;
    settle();
    fill("pos.openShift.amount", "100000");
    click("Buka Kasir");
    fill("posDesk.search", sandbox::demoCoffee::barcode);
    press(Qt::Key_Return);
    press(Qt::Key_F9);
    click("Tunai");
    fill("pay.amount", "50000");
    click("pay.submit");
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_EQ(textOf("success.change"), "Kembalian  | Rp 26.500");

    press(Qt::Key_Return);
    click("offlineBanner");
    const QStringList aside = databases.entryList({"offline-rusak-*.db"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(shows("Data offline di perangkat ini rusak, jadi file lamanya disimpan sebagai "
                      + QDir::toNativeSeparators(databases.filePath(aside.front()))
                      + ", file baru dibuat dan katalog diunduh ulang, dan tidak ada transaksi belum terkirim yang "
                        "terbaca darinya."));
    EXPECT_EQ(find<SyncWorker>()->unsent(), 0);
}

} // namespace dg::test
