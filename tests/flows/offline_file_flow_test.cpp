/*
 * Spoils the offline database between two runs of the app and checks that the till still sells.
 * Each test starts in the shop, quits so that the file can be changed, starts again and sells one
 * coffee through the window. The service keeps running meanwhile, so its ledger can be compared
 * across the restart.
 */
#include "core/offline/sync_worker.h"
#include "feature/shared/c_main.h"
#include "sandbox/seed/grocery.h"
#include "support/app_test.h"
#include "support/queued_sale.h"

#include <QDir>
#include <QFile>

namespace dg::test {

class OfflineFileFlow : public AppTest {
protected:
    /// Opens the shift through the window and pays one coffee in cash.
    void sellCoffee()
    {
        click("tab.Kasir");
        fill("pos.openShift.amount", "100000");
        click("Buka Kasir");
        fill("posDesk.search", sandbox::demoCoffee::barcode);
        press(Qt::Key_Return);
        press(Qt::Key_F9);
        click("Tunai");
        fill("pay.amount", "50000");
        click("pay.submit");
    }
};

TEST_F(OfflineFileFlow, ADamagedFileIsSetAsideAndTheTillSellsOnAndSaysSo)
{
    startInShop();
    // The queued sale needs the service down, and it gives the file something to lose.
    service.inject(Fault::down());
    queueSale();
    service.recover();
    quit();
    const QDir databases(folder.filePath("databases"));
    {
        QFile file(databases.filePath("offline.db"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // ReadWrite keeps the old content, so size() still gives the full length and zeros cover
        // all of it.
        file.write(QByteArray(int(file.size()), '\0'));
    }

    start();
    sellCoffee();
    EXPECT_EQ(page(), "/pos-cashier/success");
    // The coffee costs Rp 23.500, so Rp 50.000 in cash leaves Rp 26.500.
    EXPECT_EQ(textOf("success.change"), "Kembalian  | Rp 26.500");

    press(Qt::Key_Return);
    click("offlineBanner");
    const QStringList aside = databases.entryList({"offline-rusak-*.db"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(shows("Data offline di perangkat ini rusak, jadi file lamanya disimpan sebagai "
                      + QDir::toNativeSeparators(databases.filePath(aside.front()))
                      + ", file baru dibuat dan katalog diunduh ulang, dan tidak ada transaksi belum terkirim yang "
                        "terbaca darinya."));
    // The queued sale went aside with the old file, so the new one counts nothing unsent.
    EXPECT_EQ(find<SyncWorker>()->unsent(), 0);
}

TEST_F(OfflineFileFlow, AnOfflineFileThatCannotBeOpenedStopsNoOnlineSale)
{
    startInShop();
    quit();
    const QDir databases(folder.filePath("databases"));
    // A directory under the database's name cannot be opened as a file, nor can a new file be made
    // in its place.
    ASSERT_TRUE(QFile::remove(databases.filePath("offline.db")) && databases.mkdir("offline.db"));

    const auto& sales = service.shop().stores.front().ledger.sales;
    // A reference would follow the ledger as it grows, so the count before the sale is copied.
    const std::size_t before = sales.size();
    start();
    sellCoffee();
    EXPECT_EQ(page(), "/pos-cashier/success");
    EXPECT_EQ(textOf("success.change"), "Kembalian  | Rp 26.500");
    EXPECT_EQ(sales.size(), before + 1);
}

} // namespace dg::test
