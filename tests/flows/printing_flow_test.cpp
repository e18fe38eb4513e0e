/*
 * Drives the printer pages and the receipt settings through the real interface, with a fake
 * printer and service behind them. The fixture opens the shop first, and search() picks the kind
 * of printer from the device list. Each test then checks the page shown and, where it matters, the
 * bytes printed or the requests sent.
 */
#include "repository/r_device/r_device.h"
#include "support/app_test.h"
#include "support/queued_sale.h"

namespace dg::test {

class PrintingFlow : public AppTest {
protected:
    PrintingFlow() { startInShop(); }

    void search(const QString& kind)
    {
        open("/device/list");
        click("Tambah Printer");
        click(kind);
    }
};

TEST_F(PrintingFlow, APrinterIsFoundRegisteredTestedAndRemoved)
{
    search("WiFi / LAN");
    EXPECT_TRUE(printer.receipts.empty());
    click("Hubungkan");
    EXPECT_EQ(page(), "/device/list");

    click("127.0.0.1 • 58 mm");
    click("80 mm");
    click("Test Print");
    EXPECT_EQ(snackBar(), "Test print terkirim");
    receipt();
    EXPECT_EQ(printer.receipts.front().bytes.size(), 206);

    // A name of blanks counts as empty and is refused; " Depan " below is accepted and listed
    // trimmed.
    fill("Nama Printer", "  ");
    click("Simpan");
    EXPECT_TRUE(shows("Nama printer tidak boleh kosong."));
    fill("Nama Printer", " Depan ");
    click("Cetak otomatis setelah transaksi");
    click("Simpan");
    EXPECT_EQ(textOf("Depan"), "Depan | 127.0.0.1 • 80 mm • Cetak otomatis");

    for (const char* name : {"Depan", "Hapus Printer", "Hapus"})
        click(name);
    EXPECT_TRUE(showsPart("Belum ada printer."));
}

TEST_F(PrintingFlow, APrinterIsListedWhenItsConnectEndsAfterTheSearchWasLeftAndSavedOnce)
{
    search("WiFi / LAN");
    // No settle() runs between the two taps, so the page is left while the connection is still
    // under way.
    tapNow("Hubungkan");
    tapNow("page.back");
    settle();
    EXPECT_EQ(page(), "/device/list");
    ASSERT_TRUE(shows("127.0.0.1 • 58 mm"));

    int writes = 0;
    // Listening starts after registration has stored the printer, so only writes caused by the
    // double click are counted.
    const Subscription counting = find<RDevice>()->changed.listen([&writes] { ++writes; });
    click("127.0.0.1 • 58 mm");
    doubleClick("Simpan");
    EXPECT_EQ(page(), "/device/list");
    EXPECT_EQ(writes, 1);
}

TEST_F(PrintingFlow, APrinterThatIsOffIsNotRegistered)
{
    search("WiFi / LAN");
    // Switched off only after the search has listed it, so that connecting is what fails; dragging
    // the list down then searches again and finds nothing.
    printer.switchOff();
    click("Hubungkan");
    EXPECT_EQ(snackBar(), "Gagal menyambungkan ke perangkat");

    drag("Hubungkan", {0, 200});
    EXPECT_TRUE(shows("Printer tidak ditemukan di jaringan ini."));
    click("page.back");
    EXPECT_TRUE(showsPart("Belum ada printer."));
}

TEST_F(PrintingFlow, ABluetoothSearchNeedsItsPermissionAndFindsNothing)
{
    permissions->answer = PermissionStatus::denied;
    search("Bluetooth");
    EXPECT_TRUE(shows("Izin Bluetooth dibutuhkan untuk mencari printer."));
    permissions->answer = PermissionStatus::granted;
    click("Coba lagi");
    advance(15s);
    EXPECT_TRUE(showsPart("Printer tidak ditemukan. Pastikan"));
}

TEST_F(PrintingFlow, SavedReceiptSettingsShapeTheNextReceipt)
{
    const QString address = service.shop().stores.front().address;
    open("/struk/setting");
    ASSERT_TRUE(shows(address));
    click("Alamat");
    fill("Footer", "Sampai jumpa\nlagi");
    EXPECT_FALSE(shows(address));
    EXPECT_TRUE(shows("Sampai jumpa\nlagi"));
    doubleClick("Simpan");
    EXPECT_EQ(service.requests("/struck/update").size(), 1u);

    registerPrinter();
    queueSale();
    open("/offline/queue");
    click("Cetak ulang");
    EXPECT_TRUE(receipt().contains("Sampai jumpa"));
    // Ten characters are enough to recognise the address, even if a narrow receipt breaks it over
    // several lines.
    EXPECT_FALSE(receipt().contains(address.left(10)));
}

} // namespace dg::test
