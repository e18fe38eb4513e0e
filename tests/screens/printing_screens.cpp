/*
 * Captures printer set-up, receipt settings and the queue of offline sales, which queueSale fills
 * and a sync tries to empty.
 */
#include "screens/screen_test.h"
#include "support/queued_sale.h"

#include <QFile>

namespace dg::test {

TEST_F(Screens, Printer)
{
    startInShop();
    open("/device/list");
    shoot("empty");
    click("Tambah Printer");
    shoot("type");
    click("Bluetooth");
    advance(15s);
    shoot("empty");
    // Leaves the empty Bluetooth search and starts over to take the network way.
    for (const char* name : {"page.back", "Tambah Printer", "WiFi / LAN"})
        click(name);
    shoot();
    click("Hubungkan");
    advance(5s);
    shoot();
    click("127.0.0.1");
    shoot();
    click("Hapus Printer");
    shoot("delete");
}

TEST_F(Screens, ReceiptSettings)
{
    startInShop();
    service.inject(Fault::status("/struck/", 500).once());
    open("/struk/setting");
    shoot("error");
    click("Coba lagi");
    shoot();
    open("/struk/preview");
    shoot();
}

TEST_F(Screens, OfflineQueueAfterADamagedFile)
{
    startInShop();
    service.inject(Fault::down());
    queueSale();
    service.recover();
    // The app is quit first so that it no longer uses the database. The file keeps its length but
    // holds only zeros when the app starts again.
    quit();
    QFile file(folder.filePath("databases/offline.db"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(int(file.size()), '\0'));
    file.close();
    start();
    open("/offline/queue");
    shoot("damaged-file");
}

TEST_F(Screens, OfflineQueue)
{
    startInShop();
    open("/offline/queue");
    shoot("empty");
    // Three sales with three outcomes: the first syncs, the second is refused with a 422 and the
    // third finds the service down.
    queueSale();
    click("Sinkron sekarang");
    service.inject(Fault::answer("/transactions/sync", {{{"message", "Shift tidak dikenal."}}, 422}));
    queueSale();
    click("Sinkron sekarang");
    service.inject(Fault::down());
    queueSale();
    click("Sinkron sekarang");
    shoot();
    click("Ekspor cadangan");
    type("rahasia");
    shoot("export");
}

} // namespace dg::test
