/*
 * Lays out a wide range of the kit's controls in one dialog and captures it, then a menu and a
 * date picker opened from it, and last a confirm sheet on its own. The dialog's fields use text
 * controllers that are locals of the test, so the app is quit before the test returns.
 */
#include "core/widget/kit.h"
#include "screens/screen_test.h"

namespace dg::test {

using namespace ui;

TEST_F(Screens, Kit)
{
    startInShop();
    TextController empty;
    TextController filled("Beras pandan wangi");
    TextController amount("150.000");
    // Accepts any arguments, so one callback serves controls that report a value and those that
    // report none.
    const auto nothing = [](auto...) {};
    // Spawned and not awaited: the dialog stays open while the test goes on. Its builder refers to
    // the locals above, which therefore have to outlive it.
    spawn(showDialog({.width = 720}, [&](const RouteRef&) {
        const auto pair = [](QWidget* left, QWidget* right) {
            return row({.gap = 12, .align = Align::start}, {expanded(left), expanded(right)});
        };
        return dialogBody(
            "Kontrol",
            column(
                {.gap = 12},
                {pair(textField(empty, {.label = "Kosong", .icon = icons::person}),
                      textField(filled, {.label = "Nama", .maxLength = 50, .counter = true})),
                 pair(textField(amount,
                                {.label = "Nominal", .prefix = "Rp ", .error = "Lebih dari sisa.", .autofocus = true}),
                      dropdown({.id = "unit", .label = "Satuan", .value = "Dus"}, QStringList{"Pcs", "Dus", "Karton"},
                               nothing)),
                 textField(filled, {.label = "Catatan", .helper = "Boleh kosong", .minLines = 2, .maxLines = 4}),
                 segmented({{"Pengeluaran"}, {"Pemasukan"}}, 0, nothing),
                 wrap(8, {chip({.label = "Semua", .selected = true, .onTap = nothing}),
                          chip({.label = "Minuman", .onTap = nothing}), WPill("Lunas", WTone::success, icons::check)}),
                 pair(switchTile({.title = "Cetak otomatis", .value = true, .onChanged = nothing}),
                      checkTile({.title = "Pajak", .value = true, .onChanged = nothing})),
                 pair(WStatCard("Penjualan", "Rp 125.000.000", WTone::primary, icons::payments),
                      WSection("Rincian", {WInfoRow("Subtotal", "Rp 20.000"), WInfoRow("Total", "Rp 22.000", true)})),
                 WDateRangeButton(monthRange(Clock::today()), nothing), progressBar({.value = 0.4})}),
            {textButton({.label = "Batal", .onTap = nothing}), outlinedButton({.label = "Mati"}),
             filledButton({.label = "Simpan", .onTap = nothing})});
    }));
    shoot("kit");
    click("unit");
    shootAsIs("kit-menu");
    press(Qt::Key_Escape);
    click("dateRange");
    shoot("kit-dates");
    press(Qt::Key_Escape);
    // The first Escape closed the date picker; this one closes the dialog beneath it.
    press(Qt::Key_Escape);
    spawn(showConfirmSheet(
        {.title = "Keluar dari akun?", .message = "Kamu perlu masuk lagi untuk berjualan.", .danger = true}));
    shoot("kit-confirm");
    // Ends the app while the controllers still exist, as they are destroyed at the closing brace.
    quit();
}

} // namespace dg::test
