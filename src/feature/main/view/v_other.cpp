/*
 * Builds the account tab: a header on a coloured band, a card with store tools, and groups of menu
 * rows. Most rows just open a page. Switching store and logging out are coroutines that first look
 * for something in the way, make sure the shell is still open after the wait, and then either go
 * on or show a dialog that leads to the queue. Deleting the account asks first and then opens a
 * web page.
 */
#include "feature/main/view/v_other.h"

#include "core/offline/offline_lock.h"
#include "core/offline/sync_worker.h"
#include "core/widget/kit.h"
#include "feature/attendance/attendance_route.h"
#include "feature/customer/customer_route.h"
#include "feature/device/device_route.h"
#include "feature/main/main_route.h"
#include "feature/offline/offline_route.h"
#include "feature/opening_balance/opening_balance_route.h"
#include "feature/opname_stock/opname_stock_route.h"
#include "feature/other/other_route.h"
#include "feature/profile/profile_route.h"
#include "feature/shared/c_logout.h"
#include "feature/shared/c_main.h"
#include "feature/shared/open_external.h"

#include <QPainter>
#include <QTextBoundaryFinder>

namespace dg {

using namespace ui;

namespace {

// Cuts at the first grapheme boundary and not after one QChar, so a letter with a combining mark,
// or an emoji made of several code units, stays whole. When the finder reports no boundary, it
// returns -1 and the whole word is used.
QString firstCharacter(const QString& word)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return word.left(end < 0 ? word.size() : end);
}

/// Ends with its widget, so that a dialog is not opened for a page that is gone.
Task<> showBlocked(QString message)
{
    const auto answer = co_await showDialog({.id = "other.logoutBlocked"}, [message](const RouteRef& dialog) {
        return dialogBody(
            "Belum bisa", text(message, {.color = colors::muted}),
            {textButton({.label = "Tutup", .onTap = [dialog] { dialog->close(false); }}),
             filledButton({.label = "Buka antrean", .onTap = [dialog] { dialog->close(true); }, .height = 40})});
    });
    // The pointer form of any_cast gives null when the dialog closed without a bool, where the
    // reference form would throw. Just a close with true leads to the queue.
    if (const bool* open = std::any_cast<bool>(&answer); open && *open)
        OfflineRoute::toQueue();
}

/// Whether the tab is still there to answer for, after an await.
bool shellIsOpen()
{
    return Navigator::find(MainRoute::main)->isOpen();
}

// Exactly 0 opens the store choice. A negative count, which StoreTools takes as not readable,
// leads to the blocking dialog like a positive one, so an unknown state does not pass as an empty
// outbox.
Task<> switchStore()
{
    const int unsent = co_await OfflineLock::unsent();
    if (!shellIsOpen())
        co_return;
    if (unsent == 0)
        MainRoute::toChooseStore();
    else
        co_await showBlocked(OfflineLock::message(unsent, "ganti toko"));
}

// The controller is passed by value, so the coroutine's own copy of the pointer keeps it alive
// through the waits, even if the tab goes away. The reason to refuse is looked up before the
// question, so nobody confirms a logout that is then turned down.
Task<> confirmLogout(std::shared_ptr<CLogout> logout)
{
    const auto reason = co_await logout->blockReason();
    if (!shellIsOpen())
        co_return;
    if (reason) {
        co_await showBlocked(*reason);
        co_return;
    }
    const bool confirmed = co_await closedWithTrue(showDialog({}, [](const RouteRef& dialog) {
        return dialogBody("Keluar", text("Yakin ingin keluar dari akun ini?", {.color = colors::muted}),
                          {textButton({.label = "Batal", .onTap = [dialog] { dialog->close(false); }}),
                           filledButton({.id = "other.logoutConfirm",
                                         .label = "Keluar",
                                         .onTap = [dialog] { dialog->close(true); },
                                         .color = colors::danger,
                                         .height = 40})});
    }));
    if (confirmed)
        co_await logout->logout();
}

Task<> openPage(QString path)
{
    // A call that fails and one that returns false are treated alike: the message shows the
    // address, so the page can still be opened by hand.
    const QUrl address = sitePage(path);
    auto opened = co_await attempt(openExternal(address));
    if (!opened || !*opened.value)
        WSnackBar::show("Buka " + address.toString() + " di browser.", WSnackBarType::warning);
}

Task<> confirmDeleteAccount()
{
    // Nothing is deleted here. Confirming opens the site page where the request goes on, and
    // closing the sheet without confirming ends the matter.
    const bool confirmed = co_await showConfirmSheet(
        {.title = "Hapus akun?",
         .message = "Akun dan data usaha akan dihapus permanen setelah permintaanmu dikonfirmasi (paling lambat 30 "
                    "hari). Catatan transaksi tetap disimpan 10 tahun sesuai kewajiban pembukuan. Lanjut ke langkah "
                    "penghapusan?",
         .confirm = "Lanjutkan",
         .danger = true});
    if (confirmed)
        co_await openPage("/page/hapus-akun");
}

/// Where the column starts: 40 above the header's foot.
constexpr int headerOverlap = 140;

QWidget* accountHeader(const std::shared_ptr<CMain>& session)
{
    // No user and a user without a name both come out as nullopt. The avatar then shows "?" and
    // the text beside it a dash.
    const auto name = [session] { return session->user() ? session->user()->name.plain() : std::nullopt; };
    auto* avatar =
        box({.color = rgb(0xFFFFFF, 0x33), .radius = pill, .width = 52, .height = 52, .align = Qt::AlignCenter},
            text([name] { return VOther::initials(name()); },
                 {.size = 18, .weight = 700, .color = colors::white, .align = Qt::AlignHCenter}));
    // A name made up of spaces counts as missing, as it does in initials(), so the avatar and the
    // text agree.
    auto* who = column({.gap = 2},
                       {text([name] { return orDash(name() && !name()->trimmed().isEmpty() ? name() : std::nullopt); },
                             {.size = 17, .weight = 700, .color = colors::white, .maxLines = 1}),
                        text([session] { return session->user() ? session->user()->email.orEmpty() : QString(); },
                             {.size = 13, .color = rgb(0xFFFFFF, 0xD9), .maxLines = 1})});
    auto* title = row({}, {expanded(text("Akun Saya", {.size = 20, .weight = 700, .color = colors::white})),
                           iconButton({.icon = icons::settings.outlined(),
                                       .toolTip = "Pengaturan",
                                       .onTap = [] { spawn(OtherRoute::toSetting()); },
                                       .color = colors::white})});
    return padded({16, 16, 16, 0},
                  WMaxWidth(720, column({.gap = 16}, {title, row({.gap = 14}, {avatar, expanded(who)})})));
}

// The badge floats over the icon and does not take part in its layout, so the icon stays where it
// is when the count appears. The left padding of 28 is centred together with the badge, which
// moves the badge about 14 to the right of the middle.
QWidget* toolButton(const QString& label, Icon symbol, Action onTap, QWidget* badge = nullptr)
{
    auto* glyph = stack({aligned(Qt::AlignHCenter, padded({0, 4, 0, 0}, icon(symbol, 26, colors::primary))),
                         badge ? floating(Qt::AlignTop | Qt::AlignHCenter, {28, 0, 0, 0}, badge) : nullptr});
    return pressable(
        {.onTap = std::move(onTap), .name = label}, BoxStyle{.radius = 10, .padding = {4, 8}},
        column({.gap = 6},
               {glyph, text(label, {.size = 12, .weight = 600, .align = Qt::AlignHCenter, .maxLines = 1})}));
}

/// None while the outbox is being read, when it is empty and when it cannot be read.
QWidget* countBadge(const Prop<int>& count)
{
    return when([count] { return count() > 0; },
                [count] {
                    return named(
                        "other.queueBadge",
                        box({.color = colors::danger, .radius = pill, .padding = {6, 1}, .minWidth = 18},
                            text([count] { return QString::number(count()); },
                                 {.size = 11, .weight = 700, .color = colors::white, .align = Qt::AlignHCenter})));
                });
}

/// Reads the outbox whenever it is built, and then follows the worker's count, which changes as sales are queued and
/// sent.
class StoreTools final : public Wrapper {
public:
    explicit StoreTools(Action onSwitch)
    {
        // The worker may be absent. The badge then shows the count that was read when these tools
        // were built.
        const auto worker = tryFind<SyncWorker>();
        const Prop<int> unsent = [this, worker] {
            // The first read acts as a gate: until it is done, or if it gives a negative number,
            // the badge gets 0 and stays hidden. After that the worker's count takes over. If 3
            // was read and two of those sales are sent, the worker's count brings the badge to 1.
            const std::optional<int> read = read_();
            if (!read || *read < 0)
                return 0;
            return worker ? worker->unsent() : *read;
        };
        setChild(
            row({.align = Align::stretch},
                {expanded(toolButton("Ganti Toko", icons::swapHoriz, std::move(onSwitch))),
                 expanded(
                     toolButton("Info Toko", icons::storefront.outlined(), [] { spawn(ProfileRoute::toStoreInfo()); })),
                 expanded(toolButton("Printer", icons::print.outlined(), [] { spawn(DeviceRoute::toList()); })),
                 expanded(toolButton(
                     "Antrean", icons::cloudSync.outlined(), [] { OfflineRoute::toQueue(); }, countBadge(unsent)))}));
        // The read is started without waiting, so the tools are on screen first and the badge
        // follows when read_ is set.
        spawn(refresh());
    }

private:
    Task<> refresh() { read_ = co_await OfflineLock::unsent(); }

    Observable<std::optional<int>> read_;
};

QWidget* storeCard(const std::shared_ptr<CMain>& session, Action onSwitch)
{
    auto* head = pressable(
        {.onTap = [] { spawn(ProfileRoute::toStoreInfo()); }}, BoxStyle{.padding = {16, 14}},
        row({.gap = 8},
            {text("Toko saya", {.weight = 700}),
             expanded(text([session] { return session->store() ? orDash(session->store()->name.plain()) : "-"; },
                           {.size = 13, .color = colors::muted, .align = Qt::AlignRight, .maxLines = 1})),
             chevron()}));
    return WPanel({.padding = 0}, column({}, {head, divider(), padded({8, 10}, new StoreTools(std::move(onSwitch)))}));
}

// The groups in build() fill these fields by position, so their order is fixed. A new field
// belongs at the end and needs a default, or the existing entries would no longer match.
struct MenuItemSpec {
    QString title;
    QString hint;
    Icon symbol;
    Action onTap;
    bool danger = false;
    QString id;
    Prop<bool> enabled = true;
};

QWidget* menuItem(const MenuItemSpec& item)
{
    // A dangerous row colours both its title and its icon red. In an ordinary row the two differ:
    // ink for the title and the primary colour for the icon.
    const QColor ink = item.danger ? colors::danger : colors::ink;
    return pressable(
        {.id = item.id, .onTap = item.onTap, .enabled = item.enabled, .name = item.title},
        BoxStyle{.padding = {16, 12}},
        row({.gap = 14}, {icon(item.symbol, 24, item.danger ? colors::danger : colors::primary),
                          expanded(column({.gap = 2}, {text(item.title, {.weight = 700, .color = ink}),
                                                       item.hint.isEmpty() ? nullptr : caption(item.hint)})),
                          chevron()}));
}

QWidget* group(const std::vector<MenuItemSpec>& items)
{
    Children rows;
    for (const MenuItemSpec& item : items)
        rows.push_back(menuItem(item));
    return WPanel({.padding = 0}, column({}, divided(rows)));
}

} // namespace

// Takes the first character of up to two words, in upper case: "toko maju jaya" gives "TM" and
// "toko" gives "T". A missing name, or one of spaces alone, leaves no pieces and gives "?".
QString VOther::initials(const std::optional<QString>& name)
{
    const QStringList pieces = name.value_or("").trimmed().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return "?";
    QString result;
    for (const QString& piece : pieces.mid(0, 2))
        result += firstCharacter(piece).toUpper();
    return result;
}

QWidget* VOther::build()
{
    const auto session = find<CMain>();
    // The logout row both runs this controller and reads its status, so it must be made before the
    // menu.
    const auto logout = putOnce<CLogout>();
    // A double click must not open the store choice, or the confirmation, twice.
    const auto switching = std::make_shared<SingleFlight<>>();
    const auto leaving = std::make_shared<SingleFlight<>>();
    // The flight guards are shared with the rows' handlers and so outlast this function. Logging
    // out is held back in two ways: leaving covers the whole run of confirmLogout(), questions
    // included, and the row is disabled while the controller's status is loading.
    auto* groups = column(
        {.gap = 16},
        {storeCard(session, [switching] { spawn(switching->run(switchStore)); }),
         group({{"Laporan", "Penjualan, keuangan dan analitik", icons::barChart, [] { spawn(OtherRoute::toReport()); }},
                {"Pelanggan", "Daftar dan data pelanggan", icons::groups.outlined(),
                 [] { spawn(CustomerRoute::toList()); }},
                {"Bon & Hutang Lama", "Piutang dan hutang sebelum memakai Dagangora", icons::receiptLong.outlined(),
                 [] { spawn(OpeningBalanceRoute::toList()); }},
                {"Stok Opname", "Cocokkan stok fisik dengan sistem", icons::inventory.outlined(),
                 [] { OpnameStockRoute::toMain(); }}}),
         group(
             {{"Absensi", "Absen masuk, keluar dan riwayatnya", icons::fingerprint, [] { AttendanceRoute::toMain(); }},
              {"Gaji dan Kasbon", "Slip gaji dan pengajuan kasbon", icons::payments.outlined(),
               [] { spawn(OtherRoute::toSalary()); }}}),
         group({{"Profil", "Info akun, info toko, kata sandi", icons::accountCircle.outlined(),
                 [] { spawn(ProfileRoute::toMenu()); }},
                {"Pengaturan", "Struk dan pengaturan aplikasi", icons::settings.outlined(),
                 [] { spawn(OtherRoute::toSetting()); }},
                {"Bantuan", "Panduan dan kontak bantuan", icons::helpOutline, [] { spawn(OtherRoute::toHelp()); }},
                {"Lihat perkenalan aplikasi", "", icons::slideshow.outlined(), MainRoute::toOnBoardingReplay},
                {"Kebijakan Privasi", "", icons::privacyTip.outlined(),
                 [] { spawn(openPage("/page/privacy-policy")); }}}),
         group({{"Hapus Akun", "Minta penghapusan akun dan data", icons::personRemove.outlined(),
                 [] { spawn(confirmDeleteAccount()); }, true, "other.deleteAccount"},
                {"Keluar", "", icons::logout,
                 [leaving, logout] { spawn(leaving->run([logout] { return confirmLogout(logout); })); }, true,
                 "other.logout", [logout] { return !logout->status->isLoading(); }}}),
         text("Dagangora · Kasir dan manajemen toko",
              {.size = 12, .color = colors::muted, .align = Qt::AlignHCenter})});
    // The brand colour reaches 40 below the header, under the store card.
    const auto band = [](QPainter& painter, const QRectF& bounds) {
        // The band is 140 + 40 = 180 high. The column below the header starts at 140, so the top
        // 40 of the store card lie on the colour.
        const QRectF top(0, 0, bounds.width(), headerOverlap + 40);
        painter.fillRect(top, colors::primary);
        // The clip keeps the line pattern inside the band. Without the save and restore around it,
        // it would also cut off whatever the same painter draws next.
        painter.save();
        painter.setClipRect(top);
        WLinePattern().paint(painter, top.size());
        painter.restore();
    };
    // The canvas is inside the scroll view, so the band scrolls away with the header and does not
    // stay behind the menu. The header's box has the fixed height that the band is reckoned from,
    // and the two must change together.
    return scrollView({}, canvas({}, band,
                                 column({}, {box({.height = headerOverlap}, accountHeader(session)),
                                             padded({16, 0, 16, 24}, WMaxWidth(720, groups))})));
}

} // namespace dg
