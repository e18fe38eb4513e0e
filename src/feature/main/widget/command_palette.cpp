/*
 * Opens a dialog that filters the program's destinations as the user types and runs the chosen one
 * by click or Enter. The search field, the rows and the key handler share one PaletteState, made
 * anew for each opening. The rows and the key handler both take their list from shown(), so the
 * highlighted index means the same item to both. Destinations that have a shortcut go through the
 * goTo that the shortcut itself uses.
 */
#include "feature/main/widget/command_palette.h"

#include "core/widget/kit.h"
#include "feature/attendance/attendance_route.h"
#include "feature/device/device_route.h"
#include "feature/main/main_route.h"
#include "feature/main/widget/app_shortcuts.h"
#include "feature/offline/offline_route.h"
#include "feature/opname_stock/opname_stock_route.h"
#include "feature/other/other_route.h"
#include "feature/profile/profile_route.h"
#include "feature/report/report_route.h"

namespace dg {

using namespace ui;

namespace {

struct PaletteState {
    TextController query;
    // An index into shown(), not into items, so it has a meaning only together with the current
    // query.
    Observable<int> selected;
    std::vector<PaletteItem> items = paletteItems();

    // Filters again on every call instead of keeping a result, so the answer cannot lag behind the
    // query.
    std::vector<PaletteItem> shown() const { return paletteMatches(items, query()); }
};

void run(const RouteRef& dialog, const PaletteItem& item)
{
    // The palette closes before the action runs, because an action may open a dialog of its own,
    // as the shortcut help does.
    dialog->close();
    item.action();
}

QWidget* paletteRow(const std::shared_ptr<PaletteState>& state, const RouteRef& dialog, const PaletteItem& item,
                    int index)
{
    // The style is a function that reads the selected index, so the highlight can move without the
    // row's content being made again.
    const auto style = [state, index] {
        return BoxStyle{
            .color = state->selected() == index ? colors::primaryTint : colors::none, .radius = 10, .padding = {10, 8}};
    };
    // The id is built from the label, and the arrow keys find the row by it. Labels must therefore
    // be unique among the items.
    return pressable(
        {.id = "palette." + item.label, .onTap = [dialog, item] { run(dialog, item); }, .name = item.label}, style,
        row({.gap = 12}, {WIconBadge(item.icon, WTone::primary, 34),
                          expanded(column({.gap = 1}, {text(item.label, {.weight = 600, .maxLines = 1}),
                                                       text(item.section, {.size = 12, .color = colors::muted})})),
                          item.keys.isEmpty() ? nullptr : WKeys(item.keys)}));
}

// A caption only; the arrows and Enter are handled in palette below.
QWidget* hintLine()
{
    const auto word = [](const QString& label) { return text(label, {.size = 12, .color = colors::muted}); };
    return row({.gap = 6, .padding = {16, 10}}, {WKeyCap("↑"), WKeyCap("↓"), word("pilih"), space(8), WKeyCap("Enter"),
                                                 word("buka"), space(8), WKeyCap("Esc"), word("tutup")});
}

QWidget* palette(const RouteRef& dialog)
{
    const auto state = std::make_shared<PaletteState>();
    // Each change of the text moves the highlight back to the first row, since the old index
    // referred to another list of matches.
    auto* search = searchField(state->query, {.id = "palette.search",
                                              .hint = "Cari halaman atau laporan…",
                                              .autofocus = true,
                                              .onChanged = [state](const QString&) { state->selected = 0; }});
    // Asks for the matches inside the builder, so each rebuild uses the current query and gives
    // the rows fresh indexes from 0.
    auto* entries = dynamic([state, dialog]() -> QWidget* {
        const auto shown = state->shown();
        if (shown.empty())
            return padded({16, 20}, text("Tidak ada yang cocok.", {.color = colors::muted, .align = Qt::AlignHCenter}));
        Children rows;
        for (int index = 0; index < int(shown.size()); ++index)
            rows.push_back(paletteRow(state, dialog, shown.at(std::size_t(index)), index));
        return column({.gap = 2, .padding = 8}, rows);
    });
    // Only the entries sit in the scroll view, so the search field and the hint line stay visible
    // however long the list is.
    auto* content =
        column({}, {padded(12, search), divider(), expanded(scrollView({}, entries)), divider(), hintLine()});
    // Enter opens the highlighted row, so the arrows keep it in sight.
    const auto select = [state, content](const std::vector<PaletteItem>& shown, int index) {
        state->selected = index;
        // With no matches the index is 0 and the size is 0, so this test also keeps at() from
        // being called on an empty list.
        if (index < int(shown.size()))
            if (auto* highlighted = content->findChild<QWidget*>("palette." + shown.at(std::size_t(index)).label))
                reveal(highlighted);
    };
    // Listens around the whole content, so the arrows work while the search field has the focus.
    // Keys it does not use return false, which leaves letters to the field.
    return onKey(content, [state, dialog, select](const QKeyEvent& event) {
        if (event.type() != QEvent::KeyPress)
            return false;
        const auto shown = state->shown();
        const int count = int(shown.size());
        switch (event.key()) {
        // The highlight wraps round: with 5 rows, Down from index 4 gives 5 % 5 = 0. An empty list
        // is handled apart because a remainder by zero is undefined.
        case Qt::Key_Down: select(shown, count ? (state->selected() + 1) % count : 0); return true;
        // Adding count - 1 steps back without going negative: with 5 rows, Up from index 0 gives 4
        // % 5 = 4, the last row.
        case Qt::Key_Up: select(shown, count ? (state->selected() + count - 1) % count : 0); return true;
        case Qt::Key_Return:
            // This must come before the clamp, whose upper bound would be -1 for an empty list.
            if (count == 0)
                return false;
            // The clamp keeps the index within the matches of this moment, even if it was set for
            // a longer list.
            run(dialog, shown.at(std::size_t(std::clamp(state->selected(), 0, count - 1))));
            return true;
        default: return false;
        }
    });
}

} // namespace

// The order here is the order on screen, since filtering keeps it. The keys text is only drawn
// beside the entry; the shortcut itself works through appShortcuts(), so a change there has to be
// repeated here. An entry without a shortcut has an empty text and gets no caps.
std::vector<PaletteItem> paletteItems()
{
    return {
        {"Beranda", icons::home.outlined(), [] { goTo(AppPlace::dashboard); }, "g d", "Halaman"},
        {"Produk", icons::inventory2.outlined(), [] { goTo(AppPlace::products); }, "g p", "Halaman"},
        {"Kasir", icons::pointOfSale, [] { goTo(AppPlace::cashier); }, "g k", "Halaman"},
        {"Keuangan", icons::accountBalanceWallet.outlined(), [] { goTo(AppPlace::finance); }, "g u", "Halaman"},
        {"Akun Saya", icons::person.outlined(), [] { goTo(AppPlace::account); }, "g a", "Halaman"},
        {"Laporan", icons::barChart, [] { goTo(AppPlace::reports); }, "g l", "Laporan"},
        {"Analitik Penjualan", icons::insights, [] { goTo(AppPlace::analytics); }, "g n", "Laporan"},
        {"Laporan Penjualan", icons::receiptLong.outlined(), [] { goTo(AppPlace::sales); }, "g j", "Laporan"},
        {"Laporan Keuangan", icons::accountBalance.outlined(), [] { spawn(ReportRoute::toFinance()); }, "", "Laporan"},
        {"Produk Terlaris", icons::localFireDepartment.outlined(), [] { spawn(ReportRoute::toTopProducts()); }, "",
         "Laporan"},
        {"Laba per Produk", icons::trendingUp, [] { spawn(ReportRoute::toProfit()); }, "", "Laporan"},
        {"Penjualan per Kategori", icons::donutLarge, [] { spawn(ReportRoute::toCategories()); }, "", "Laporan"},
        {"Metode Pembayaran", icons::payments.outlined(), [] { spawn(ReportRoute::toPayments()); }, "", "Laporan"},
        {"Stok Menipis", icons::warningAmber, [] { spawn(ReportRoute::toStockAlerts()); }, "", "Laporan"},
        {"Riwayat Shift", icons::history, [] { spawn(ReportRoute::toShifts()); }, "", "Laporan"},
        {"Pelanggan", icons::groups.outlined(), [] { goTo(AppPlace::customers); }, "g c", "Toko"},
        {"Stok Opname", icons::inventory.outlined(), [] { OpnameStockRoute::toMain(); }, "", "Toko"},
        {"Absensi", icons::fingerprint, [] { AttendanceRoute::toMain(); }, "", "Toko"},
        {"Gaji dan Kasbon", icons::payments.outlined(), [] { spawn(OtherRoute::toSalary()); }, "", "Toko"},
        {"Printer", icons::print.outlined(), [] { spawn(DeviceRoute::toList()); }, "", "Pengaturan"},
        {"Pengaturan", icons::settings.outlined(), [] { spawn(OtherRoute::toSetting()); }, "", "Pengaturan"},
        {"Antrean Offline", icons::cloudSync.outlined(), [] { OfflineRoute::toQueue(); }, "", "Pengaturan"},
        {"Ganti Toko", icons::swapHoriz, [] { MainRoute::toChooseStore(); }, "", "Pengaturan"},
        {"Profil", icons::accountCircle.outlined(), [] { spawn(ProfileRoute::toMenu()); }, "", "Pengaturan"},
        {"Bantuan", icons::helpOutline, [] { spawn(OtherRoute::toHelp()); }, "", "Pengaturan"},
        {"Daftar shortcut keyboard", icons::keyboard.outlined(), [] { spawn(showShortcutHelp()); }, "?", "Bantuan"},
    };
}

// Matches the trimmed query anywhere in the label or the section, ignoring case. " STOK " finds
// "Stok Menipis" and "Stok Opname", while "laporan" finds every entry of that section, "Riwayat
// Shift" among them. A blank query returns all items, and the keys are not searched.
std::vector<PaletteItem> paletteMatches(const std::vector<PaletteItem>& items, const QString& query)
{
    const QString needle = query.trimmed().toLower();
    std::vector<PaletteItem> shown;
    for (const PaletteItem& item : items)
        if (needle.isEmpty() || item.label.toLower().contains(needle) || item.section.toLower().contains(needle))
            shown.push_back(item);
    return shown;
}

Task<> showCommandPalette()
{
    co_await showDialog({.id = "palette", .width = 560, .maxHeight = 520, .atTop = true, .scrim = colors::paletteScrim},
                        [](const RouteRef& dialog) { return palette(dialog); });
}

} // namespace dg
