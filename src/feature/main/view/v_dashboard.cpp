/*
 * Builds the dashboard tab as one scroll view: a tinted head with the store's name and the month's
 * sales, and below it shortcuts, a shift banner, money cards and recent sales. Figures come from
 * the CDashboard that build() puts in place, while the store, user and shift state come from the
 * shared CMain. The helpers mostly hand lambdas to the widgets, so the controllers are read when a
 * value is wanted and not when the tree is built. A pull to refresh runs onRefresh() on
 * CDashboard.
 */
#include "feature/main/view/v_dashboard.h"

#include "base/clock.h"
#include "core/widget/kit.h"
#include "feature/attendance/attendance_route.h"
#include "feature/customer/customer_route.h"
#include "feature/device/device_route.h"
#include "feature/main/controller/c_dashboard.h"
#include "feature/opening_balance/opening_balance_route.h"
#include "feature/opname_stock/opname_stock_route.h"
#include "feature/other/other_route.h"
#include "feature/profile/profile_route.h"
#include "feature/report/report_route.h"
#include "feature/shared/w_sale_card.h"

namespace dg {

using namespace ui;

namespace {

using Board = std::optional<DashboardResponseModel>;

// A missing figure is formatted as zero, so the text does not tell an absent value from a real 0.
// Where the difference matters, as in monthHero while loading, the caller must check before
// calling.
QString money(const std::optional<Number>& figure)
{
    return Formatter::currency(figure.value_or(Number(0)));
}

QString count(const std::optional<Number>& figure)
{
    return Formatter::qty(figure.value_or(Number(0)));
}

// Both a missing response and a response without its monthly part end in a plain model. The hero
// can therefore read the fields without checks, and those that are unset pass through money() or
// count() as zero.
DashboardMonthlyModel monthlyOf(const Board& board)
{
    return board ? board->monthly.orEmpty() : DashboardMonthlyModel();
}

QWidget* topBar(const std::shared_ptr<CMain>& session)
{
    auto* badge = box({.color = colors::white, .radius = pill, .width = 40, .height = 40},
                      icon(icons::storefront, 22, colors::primary));
    auto* names = column({.gap = 2},
                         {text(
                              [session] {
                                  // Falls back in two steps: no store gives an empty name, and an
                                  // empty name gives "Beranda", so the heading is not left blank
                                  // in either case.
                                  const QString name = session->store() ? session->store()->name.orEmpty() : QString();
                                  return name.isEmpty() ? QString("Beranda") : name;
                              },
                              {.size = 16, .weight = 700, .maxLines = 1}),
                          text([session] { return session->user() ? session->user()->name.orEmpty() : QString(); },
                               {.size = 13, .color = colors::muted, .maxLines = 1})});
    return row({.gap = 12},
               {badge, expanded(names), text("Dagangora", {.size = 15, .weight = 700, .color = colors::primaryDark})});
}

QWidget* heroChip(Icon symbol, Prop<QString> label)
{
    return box({.color = rgb(0xFFFFFF, 0x29), .radius = pill, .padding = {10, 5}},
               row({.gap = 6}, {icon(symbol, 16, colors::white),
                                text(std::move(label), {.size = 12, .weight = 600, .color = colors::white})}));
}

QWidget* monthHero(const std::shared_ptr<CDashboard>& c)
{
    // Counts as loading just while there is no response at all. During a refresh the older sum
    // stays on screen instead of giving way to "Rp …".
    const auto loading = [c] { return c->status->isLoading() && !c->dashboard(); };
    return WBrandBlock(
        18, {18, 16},
        column({.gap = 8},
               {text([] { return "Penjualan " + Formatter::month(Clock::today()); },
                     {.size = 13, .color = rgb(0xFFFFFF, 0xD9)}),
                text([c, loading] { return loading() ? QString("Rp …") : money(monthlyOf(c->dashboard()).sale); },
                     {.size = 28, .weight = 700, .color = colors::white, .fit = true}),
                wrap(8, {heroChip(icons::receiptLong.outlined(),
                                  [c] { return count(monthlyOf(c->dashboard()).totalSales) + " Transaksi"; }),
                         heroChip(icons::groups.outlined(),
                                  [c] { return count(monthlyOf(c->dashboard()).customer) + " Pelanggan Baru"; })})}));
}

// One menu tile. The open function starts the route's task itself where there is one, so the grid
// and the sheet can call it the same way for pages opened directly and for those that need
// spawn().
struct Shortcut {
    QString label;
    Icon icon;
    std::function<void()> open;
};

// The order matters: shortcuts() puts the first three entries on the dashboard, and showMore()
// lists all eight. Moving an entry across the third place moves it on or off the dashboard. The
// list is built on the first call and kept until the program ends, so references to its entries
// stay valid.
const std::vector<Shortcut>& sheetShortcuts()
{
    static const std::vector<Shortcut> all{
        {"Absensi", icons::fingerprint, [] { AttendanceRoute::toMain(); }},
        {"Laporan", icons::barChart, [] { spawn(OtherRoute::toReport()); }},
        {"Perangkat", icons::print.outlined(), [] { spawn(DeviceRoute::toList()); }},
        {"Pelanggan", icons::groups.outlined(), [] { spawn(CustomerRoute::toList()); }},
        {"Gaji & Kasbon", icons::payments.outlined(), [] { spawn(OtherRoute::toSalary()); }},
        {"Stok Opname", icons::inventory.outlined(), [] { OpnameStockRoute::toMain(); }},
        {"Bon Lama", icons::receipt.outlined(),
         [] { spawn(OpeningBalanceRoute::toList({.kind = OpeningKind::receivable})); }},
        {"Profil", icons::person.outlined(), [] { spawn(ProfileRoute::toMenu()); }},
    };
    return all;
}

// Lists every shortcut, including the three already on the dashboard. In a grid of four columns
// the eight entries make two full rows.
Task<> showMore()
{
    co_await showSheet({.id = "dashboard.more"}, [](const RouteRef& sheet) {
        Children tiles;
        for (const Shortcut& shortcut : sheetShortcuts()) {
            // The open function is copied into the tile's handler, which also holds the sheet. The
            // sheet is closed before the page opens, so the new page does not come up over a sheet
            // that is still open.
            tiles.push_back(WShortcut(shortcut.icon, shortcut.label, [sheet, open = shortcut.open] {
                sheet->close();
                open();
            }));
        }
        return column({.gap = 16, .padding = {16, 8, 16, 24}},
                      {text("Semua menu", {.size = 16, .weight = 700}), WGrid(4, 8, tiles)});
    });
}

QWidget* shortcuts()
{
    const auto& all = sheetShortcuts();
    Children tiles;
    // Takes entries 0, 1 and 2, now Absensi, Laporan and Perangkat. The fourth place is kept for
    // the tile that opens the sheet. at() throws if the list ever has fewer than three entries.
    for (int index = 0; index < 3; ++index)
        tiles.push_back(expanded(WShortcut(all.at(index).icon, all.at(index).label, all.at(index).open)));
    tiles.push_back(
        expanded(named("dashboard.moreTile", WShortcut(icons::apps, "Lainnya", [] { spawn(showMore()); }))));
    return WPanel({.padding = {8, 12}}, row({.align = Align::start}, tiles));
}

// Keyed on the shift state, so the panel is made anew for a new state, and the look chosen below
// can be a plain value instead of a set of lambdas.
QWidget* shiftBanner(const std::shared_ptr<CMain>& session)
{
    return keyed(
        [session] { return session->shiftState(); },
        [session](ShiftState state) {
            // Gathers what differs between the states, so that the layout at the end is written
            // once.
            struct Look {
                Icon icon;
                WTone tone;
                QString text;
                QString button;
                Action onTap;
            };
            // 2 is the position of Kasir in tabs() in v_main.cpp, counting from 0. Reordering that
            // list means changing this number too.
            const auto toCashier = [session] { session->tabIndex = 2; };
            const Look look = [&]() -> Look {
                // There is no default branch, so a compiler can warn when a new state is added.
                // The unknown state breaks out to the waiting look after the switch.
                switch (state) {
                case ShiftState::open:
                    return {icons::lockOpen.outlined(), WTone::success, "Kasir sedang buka", "Ke Kasir", toCashier};
                case ShiftState::closed:
                    return {icons::lock.outlined(), WTone::warning, "Kasir masih tutup", "Buka Kasir", toCashier};
                case ShiftState::error:
                    return {icons::warningAmber, WTone::danger, "Status kasir gagal dimuat", "Coba lagi",
                            [session] { spawn(session->loadShift()); }};
                case ShiftState::unknown: break;
                }
                // The empty button label is what makes the row below leave out the button, so the
                // empty action beside it is not put to use.
                return {icons::hourglassEmpty, WTone::neutral, "Memuat status kasir", "", {}};
            }();
            return WPanel(
                {.id = "dashboard.shift", .padding = {14, 10, 8, 10}},
                row({.gap = 12},
                    {WIconBadge(look.icon, look.tone, 38), expanded(text(look.text, {.weight = 700})),
                     look.button.isEmpty() ? nullptr : textButton({.label = look.button, .onTap = look.onTap})}));
        });
}

// The column count is the caller's choice, and the period is read from the shared flag, so the
// same four cards serve both widths and both periods.
QWidget* moneyCards(const std::shared_ptr<CDashboard>& c, int columns, const std::shared_ptr<Observable<bool>>& monthly)
{
    // Makes a card's value function from two getters, one for each period. The flag is read when
    // the card asks for its text, so a change of period needs no new cards. With 150000 in
    // saleDaily and 4000000 in the monthly sale, the first card gives 150000 while the flag is
    // false and 4000000 once it is true.
    const auto figure = [c, monthly](auto fromDaily, auto fromMonthly) {
        return [=] {
            // A missing response, a missing period within it and a missing field all end as
            // money(std::nullopt), which is zero. The getters are called only after their part of
            // the response is known to exist.
            const Board& board = c->dashboard();
            if (!board)
                return money(std::nullopt);
            if ((*monthly)())
                return money(board->monthly ? fromMonthly(*board->monthly) : std::nullopt);
            return money(board->daily ? fromDaily(*board->daily) : std::nullopt);
        };
    };
    using D = DashboardDailyModel;
    using M = DashboardMonthlyModel;
    return WGrid(
        columns, 12,
        {WStatCard("Penjualan",
                   figure([](const D& d) { return d.saleDaily.plain(); }, [](const M& m) { return m.sale.plain(); }),
                   WTone::primary, icons::trendingUp),
         WStatCard(
             "Dikembalikan",
             figure([](const D& d) { return d.saleReturn.plain(); }, [](const M& m) { return m.returSale.plain(); }),
             WTone::warning, icons::undo),
         WStatCard("Kas Masuk",
                   figure([](const D& d) { return d.cashInt.plain(); }, [](const M& m) { return m.cashInt.plain(); }),
                   WTone::success, icons::southWest),
         WStatCard("Kas Keluar",
                   figure([](const D& d) { return d.cashOut.plain(); }, [](const M& m) { return m.cashOut.plain(); }),
                   WTone::danger, icons::northEast)});
}

QWidget* moneyArea(const std::shared_ptr<CDashboard>& c)
{
    // The tiles' own state: it lasts while they are on screen, a refresh included.
    const auto monthly = std::make_shared<Observable<bool>>(false);
    // The segmented control counts positions while the cards want a bool: 0 is today and false, 1
    // is the month and true. Both lambdas must keep to the order of the two labels.
    auto* head = row({.gap = 12}, {expanded(text("Laporan Keuangan", {.size = 16, .weight = 700})),
                                   segmented(
                                       {{"Hari ini", {}, "dashboard.today"}, {"Bulan ini", {}, "dashboard.month"}},
                                       [monthly] { return (*monthly)() ? 1 : 0; },
                                       [monthly](int index) { *monthly = index == 1; })});
    // Both layouts receive the same flag, so going from two columns to four keeps the chosen
    // period.
    auto* cards = responsive([=] { return moneyCards(c, 2, monthly); }, [=] { return moneyCards(c, 4, monthly); });
    // The error panel takes over just when there is nothing to show. If a refresh fails after an
    // earlier response, the older figures stay and this panel does not appear.
    return when([c] { return c->status->isError() && !c->dashboard(); },
                [c] {
                    return WPanel({}, WPlaceholder({.message = c->status->message(),
                                                    .icon = icons::cloudOff.outlined(),
                                                    .onRetry = [c] { spawn(c->onGetData()); }}));
                },
                [=] {
                    return column({.gap = 12},
                                  {head, cards,
                                   aligned(Qt::AlignRight, textButton({.label = "Lihat laporan keuangan", .onTap = [] {
                                                                           spawn(ReportRoute::toFinance());
                                                                       }}))});
                });
}

// Rows come before status: as long as there are some, they are shown whatever recentStatus says.
// The spinner and the two notices are for an empty list. The list has a status of its own, so it
// can be retried here without loading the figures again.
QWidget* recentSales(const std::shared_ptr<CDashboard>& c)
{
    return dynamic([c]() -> QWidget* {
        const auto& rows = c->recent();
        if (rows.empty()) {
            // Pending is tested first, then the absence of an error. Otherwise the notice that
            // there are no sales would show before the answer had come, or in place of a failure.
            if (c->recentStatus->isPending())
                return padded(16, spinner());
            if (!c->recentStatus->isError())
                return WPanel({}, row({.gap = 12}, {icon(icons::receiptLong.outlined(), 24, colors::muted),
                                                    text("Belum ada transaksi bulan ini", {.color = colors::muted})}));
            return WPanel(
                {.padding = {16, 8, 8, 8}},
                row({.gap = 12}, {icon(icons::cloudOff.outlined(), 24, colors::muted),
                                  expanded(text(c->recentStatus->message(), {.color = colors::muted})),
                                  textButton({.label = "Coba lagi", .onTap = [c] { spawn(c->onGetRecent()); }})}));
        }
        Children tiles;
        for (const SaleListItemModel& sale : rows) {
            // A sale whose id is missing or empty gets an empty action, so no detail page is asked
            // for with a blank id. The id is copied into the handler, which then does not depend
            // on the row it came from.
            const auto id = sale.id.plain();
            tiles.push_back(WSaleCard(
                sale, id && !id->isEmpty() ? Action([id = *id] { spawn(ReportRoute::toSalesDetail(id)); }) : Action()));
        }
        return column({.gap = 10}, tiles);
    });
}

} // namespace

QWidget* VDashboard::build()
{
    // CDashboard is put here, but CMain is just looked up, so it has to be registered before this
    // tab is built.
    const auto c = putOnce<CDashboard>();
    const auto session = find<CMain>();
    // The tinted box lies outside WMaxWidth, so its colour can run past the 960 limit. The body
    // has the same limit and the same side padding, which keeps the edges of the two parts in
    // line.
    auto* head = box({.color = colors::primaryTint, .padding = {16, 12, 16, 20}},
                     WMaxWidth(960, column({.gap = 14}, {topBar(session), monthHero(c)})));
    // hasReports() is read while the tree is being built and not in a lambda. The section header
    // and the list hang on the same condition and must change together, or a header could stand
    // over nothing.
    auto* body = padded(
        {16, 16, 16, 24},
        WMaxWidth(960, column({.gap = 16}, {shortcuts(), shiftBanner(session), moneyArea(c),
                                            c->hasReports() ? WSectionHeader("Transaksi Terakhir", "Lihat Semua",
                                                                             [] { spawn(ReportRoute::toSales()); })
                                                            : nullptr,
                                            c->hasReports() ? recentSales(c) : nullptr})));
    return scrollView({.onRefresh = [c] { return c->onRefresh(); }}, column({}, {head, body}));
}

} // namespace dg
