#include "screens/screen_test.h"

namespace dg::test {

TEST_F(Screens, FinanceBook)
{
    startInShop();
    click("tab.Keuangan");
    click("dateRange");
    click("2026-03-01");
    click("2026-03-20");
    click("datePicker.confirm");
    shoot("finance");
    fill("finance.search", "pajak\n");
    shoot("finance-empty");
    click("Tambah catatan");
    shoot("finance-add");
    click("financeAdd.save");
    shoot("finance-add-errors");
    press(Qt::Key_Escape);
    service.inject(Fault::status("/components/payments", 400));
    click("Tambah catatan");
    shoot("finance-add-no-methods");
    press(Qt::Key_Escape);
    service.inject(Fault::status("/cash-int-out", 500));
    click("Pemasukan");
    shoot("finance-failed");
}

TEST_F(Screens, Customers)
{
    startInShop();
    open("/customer/list");
    shoot();
    click("Nur Aisyah");
    shoot("actions");
    press(Qt::Key_Escape);
    click("Tambah pelanggan");
    shoot();
    click("customerAdd.save");
    shoot("errors");
}

TEST_F(Screens, OpeningBalances)
{
    startInShop();
    open("/opening-balance/list");
    shoot();
    shoot("low", 520);
    fill("opening-search", "tidak ada\n");
    shoot("empty");
    click("opening-add");
    click("opening-form-save");
    shoot("errors");
    click("opening-form-contact");
    shoot("contacts");

    service.inject(Fault::answer("/get-my-permission", Json::object()));
    open("/opening-balance/list");
    shoot("no-access");
}

TEST_F(Screens, OpeningBalanceDetail)
{
    startInShop();
    open("/opening-balance/list");
    click("opening-card-opening-4");
    shoot();
    click("opening-edit");
    shoot("edit");
    click("page.back");
    click("page.back");
    click("opening-card-opening-3");
    shoot("part-paid");
    click("opening-pay");
    shoot("pay");
    press(Qt::Key_Escape);
    click("opening-void");
    shoot("void");
    click("opening-void-confirm");
    shoot("voided");
}

TEST_F(Screens, StockTake)
{
    startInShop();
    open("/opname_stock/main");
    shoot();
    for (const char* name : {"Minyak Goreng Dapur Nini 1 L", "Beras Pulen Sawah Asri 10 kg"}) {
        click("opname.search");
        type(QString(name) + '\n');
        click(name);
    }
    shoot("chosen");
    click("opname.search");
    shoot("search");
    type("pupuk");
    shoot("search-empty");
    click("Tutup");
    click("Selanjutnya");
    fill("opname.count", "57");
    shoot("count");
    click("Selanjutnya");
    shoot("review");
    click("Proses");
    shoot();
}

TEST_F(Screens, Attendance)
{
    startInShop();
    open("/attendance/main");
    shoot();
    geolocation->enabled = false;
    click("Absen Masuk");
    shoot("no-location");
    geolocation->enabled = true;
    click("Coba lagi");
    shoot();
    click("attendance.submit");
    click("Keluar Lebih Awal");
    shoot("early-out");
    type("Mengantar anak ke dokter");
    click("Kirim");
    advance(10s);
    shoot("waiting");
    click("Riwayat");
    shoot();
    click("18 Mar 2026");
    shoot();
}

TEST_F(Screens, SalariesAndAdvances)
{
    startInShop();
    open("/salary/list");
    shoot();
    click("Februari 2026");
    shoot({}, 1100);
    open("/salary/kasbon");
    shoot();
    click("Aksi kasbon");
    click("Ubah");
    shoot("edit");
    click("Batal");
    click("Aksi kasbon");
    click("Hapus");
    shoot("delete");
}

} // namespace dg::test
