/*
 * Walks the finance, customer, opening balance, stock take, attendance and salary pages as a
 * shopkeeper would and captures the states met on the way with shoot. The steps of a test build on
 * each other, so a capture depends on the taps before it. Faults injected into the service bring
 * up the error and loading states, and have to be in place before the tap or route that sends the
 * request. The later tests rewrite the service's answers or save a record to show the same pages
 * under long names and after a change.
 */
#include "screens/screen_test.h"

namespace dg::test {

TEST_F(Screens, FinanceBook)
{
    startInShop();
    click("tab.Keuangan");
    click("dateRange");
    // The two days are the ends of the range, 1 to 20 March 2026. Both have to be visible when the
    // picker opens, since no step here turns to another month.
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
    // The form was captured with its payment methods first; it is closed and opened again so that
    // this fault meets a new request.
    service.inject(Fault::status("/components/payments", 400));
    click("Tambah catatan");
    shoot("finance-add-no-methods");
    press(Qt::Key_Escape);
    // The list on screen was loaded before the fault, so it takes the switch to Pemasukan to send
    // a request that fails.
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
    shootLargerText("errors");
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

    // The rights are emptied only after the page has been captured in full, and the page is then
    // opened anew to show the refusal.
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
    // Two steps back: from the edit page to the detail, then to the list that holds the next card.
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
    // Each pass opens the search again, types a name and taps the result, which leaves two chosen
    // products for the count.
    for (const char* name : {"Minyak Goreng Dapur Nini 1 L", "Beras Pulen Sawah Asri 10 kg"}) {
        click("opname.search");
        type(QString(name) + '\n');
        click(name);
    }
    shoot("chosen");
    click("opname.search");
    shoot("search");
    // type names no field, so the text goes to whatever has the focus: here the search opened just
    // above.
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
    // Switched off before the tap, so the clock-in finds no position; once it is on again, the
    // retry carries on from the same page.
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
    // Choosing an action closes the menu, so it is opened a second time for the deletion.
    click("Aksi kasbon");
    click("Hapus");
    shoot("delete");
}

TEST_F(Screens, BackOfficeFailures)
{
    startInShop();
    service.inject(Fault::status("/app/crm/customers", 500));
    open("/customer/list");
    shoot("error");
    service.recover();

    open("/opening-balance/list");
    click("opening-add");
    service.inject(Fault::hold("/components/customers"));
    click("opening-form-contact");
    shoot("contacts-loading");
    // recover comes first so that later requests are no longer held, then release lets the waiting
    // one be answered.
    service.recover();
    service.release();
    settle();
    type("tidak ada");
    settle();
    shoot("contacts-empty");
    service.inject(Fault::status("/components/customers", 500));
    // Adds to the text already typed, giving "tidak ada!". The changed text is what sends a new
    // search, and that one meets the fault.
    type("!");
    settle();
    shoot("contacts-error");
    service.recover();

    service.inject(Fault::status("/components/variations", 500));
    open("/opname_stock/main");
    click("opname.search");
    shoot("search-error");
    service.recover();

    open("/salary/list");
    service.inject(Fault::status("/salaries/detail", 500));
    click("Februari 2026");
    shoot("error");
}

TEST_F(Screens, BackOfficeLongNames)
{
    static const QString longer = " Kemasan Hemat Isi Ulang Ukuran Keluarga Ekstra Besar";
    // A std::function, because the lambda calls itself by name. The is_structured test ends the
    // recursion: a scalar also has a begin and an end and would yield itself for ever.
    const std::function<void(Json&)> lengthen = [&lengthen](Json& json) {
        for (auto entry = json.begin(); json.is_structured() && entry != json.end(); ++entry) {
            // is_object is tested before key(), which an array's entries do not have.
            if (json.is_object() && entry->is_string() && QString::fromStdString(entry.key()).contains("name"))
                *entry = asText(*entry) + longer;
            else
                lengthen(*entry);
        }
    };
    // Installed before the start, so the answers loaded on the way into the shop are rewritten
    // too. Bodies that are not JSON, and paths containing "permission", pass unchanged.
    service.tamper = [&lengthen](const sandbox::Request& request, sandbox::Response& response) {
        auto json = tryParseJson(response.body);
        if (json && !request.path.contains("permission")) {
            lengthen(*json);
            response.body = dumpJson(*json);
        }
    };
    startInShop();
    open("/customer/list");
    click("Nur Aisyah" + longer);
    click("Bon lama (saldo awal)");
    shoot("long-names");
    open("/opening-balance/list");
    click("opening-card-opening-3");
    shoot("long-names");

    open("/opname_stock/main");
    for (const char* name : {"Minyak Goreng Dapur Nini 1 L", "Beras Pulen Sawah Asri 10 kg"}) {
        click("opname.search");
        // Searched by the plain name, since only the answers are rewritten and not the service's
        // own records; the result is then tapped by its lengthened name.
        type(QString(name) + '\n');
        click(name + longer);
    }
    shoot("long-names");
    click("Selanjutnya");
    shoot("count-long-names");
    click("Selanjutnya");
    shoot("review-long-names");

    open("/salary/list");
    click("Februari 2026");
    shoot("long-names", 1300);
    // The hook refers to the local lengthen, so it is removed before that goes out of scope.
    service.tamper = {};
}

TEST_F(Screens, BackOfficeSaved)
{
    startInShop();
    open("/salary/kasbon");
    click("Ajukan kasbon");
    fill("kasbon.amount", "250000");
    fill("kasbon.subject", "Beli seragam");
    click("kasbon.save");
    shoot("saved");

    open("/opening-balance/list");
    shoot("all", 1300);
}

} // namespace dg::test
