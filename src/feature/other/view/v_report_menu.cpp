/*
 * Lays out the report menu: an analytics card on top, then titled groups of tiles that each open
 * one report. The tiles come from a static table, so another report is another entry there and
 * needs no layout code. The same blocks are built with one or two tile columns, as the responsive
 * layout asks.
 */
#include "feature/other/view/v_report_menu.h"

#include "core/widget/kit.h"
#include "feature/report/report_route.h"

namespace dg {

using namespace ui;

namespace {

// What one tile shows and starts. onTap returns a task, which the tile hands to spawn.
struct Entry {
    QString title;
    QString subtitle;
    Icon icon;
    WTone tone;
    std::function<Task<>()> onTap;
};

using Group = std::pair<QString, std::vector<Entry>>;

const std::vector<Group>& groups()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and a new layout does not build the table again. Groups and tiles appear in the order
    // written here.
    static const std::vector<Group> all{
        {"Penjualan",
         {{"Laporan Penjualan", "Daftar transaksi dan detailnya", icons::receiptLong.outlined(), WTone::primary,
           ReportRoute::toSales},
          {"Metode Pembayaran", "Tunai, QRIS, transfer, dan lainnya", icons::payments.outlined(), WTone::success,
           ReportRoute::toPayments},
          {"Riwayat Shift", "Buka-tutup kasir dan selisih kas", icons::pointOfSale, WTone::warning,
           ReportRoute::toShifts}}},
        {"Produk",
         {{"Produk Terlaris", "Paling banyak terjual sepanjang waktu", icons::localFireDepartment.outlined(),
           WTone::danger, ReportRoute::toTopProducts},
          {"Laba per Produk", "Penjualan, modal, dan laba tiap bulan", icons::trendingUp, WTone::success,
           ReportRoute::toProfit},
          {"Penjualan per Kategori", "Kategori yang paling laku", icons::donutLarge, WTone::primary,
           ReportRoute::toCategories},
          {"Stok Menipis", "Produk di bawah batas minimum", icons::inventory2.outlined(), WTone::warning,
           ReportRoute::toStockAlerts}}},
        {"Keuangan",
         {{"Laporan Keuangan", "Ringkasan bulanan dan grafik harian", icons::queryStats, WTone::primary,
           ReportRoute::toFinance}}},
    };
    return all;
}

QWidget* reportTile(const Entry& entry)
{
    // The handler copies the function out of the entry, so a tap does not need the entry itself.
    return WPanel(
        {.padding = {14, 12}, .onTap = [onTap = entry.onTap] { spawn(onTap()); }},
        row({.gap = 12},
            {WIconBadge(entry.icon, entry.tone, 40),
             expanded(column({.gap = 2}, {text(entry.title, {.size = 15, .weight = 700}), caption(entry.subtitle, 1)})),
             chevron()}));
}

QWidget* analyticsCard()
{
    auto* badge = box({.color = rgb(0xFFFFFF, 0x33), .radius = 12, .width = 44, .height = 44},
                      icon(icons::insights, 24, colors::white));
    auto* words = column({.gap = 4}, {text("Analitik Penjualan", {.size = 17, .weight = 700, .color = colors::white}),
                                      text("Tren harian, produk terlaris, kategori, dan metode pembayaran dalam satu "
                                           "layar.",
                                           {.size = 13, .color = rgb(0xFFFFFF, 0xD9)})});
    return pressable(
        {.id = "reportMenu.analytics", .onTap = [] { spawn(ReportRoute::toAnalytics()); }}, BoxStyle{.radius = 16},
        WBrandBlock(16, 16, row({.gap = 14}, {badge, expanded(words), icon(icons::chevronRight, 24, colors::white)})));
}

// Each group gets a grid of its own, so a group with an odd number of tiles does not share its
// last row with the next one.
QWidget* groupTiles(const Group& group, int columns)
{
    Children tiles;
    for (const Entry& entry : group.second)
        tiles.push_back(reportTile(entry));
    return column({.gap = 10},
                  {text(group.first, {.size = 12, .weight = 700, .color = colors::muted}), WGrid(columns, 10, tiles)});
}

} // namespace

QWidget* VReportMenu::build()
{
    const auto content = [](int columns) {
        // The card is the first block and the groups follow, so the three groups of the table give
        // four blocks.
        Children blocks{analyticsCard()};
        for (const Group& group : groups())
            blocks.push_back(groupTiles(group, columns));
        return column({.gap = 20}, blocks);
    };
    // The first builder lays out one column and the second two: the four tiles under Produk take
    // four rows or two.
    auto* body = responsive([=] { return content(1); }, [=] { return content(2); });
    return page({.title = "Laporan"}, scrollView({.padding = 16}, WMaxWidth(960, body)));
}

} // namespace dg
