/*
 * Turns the shell's key presses into navigation and dialogs, and explains the same keys to the
 * user. A press travels from WAppShortcuts, which translates the Qt event, to AppKeyHandler, which
 * looks it up in appShortcuts(), and then to run, which acts on it. The only state between presses
 * is the time of a pending "g", kept in the handler. goTo and the key caps also serve the command
 * palette.
 */
#include "feature/main/widget/app_shortcuts.h"

#include "base/clock.h"
#include "core/widget/kit.h"
#include "feature/customer/customer_route.h"
#include "feature/main/widget/command_palette.h"
#include "feature/other/other_route.h"
#include "feature/report/report_route.h"
#include "feature/shared/c_main.h"

namespace dg {

using namespace ui;

namespace {

// The limit is inclusive: after a "g" at 1000 ms, a letter at 2500 ms still completes the chord,
// and one at 2501 ms does not.
constexpr qint64 chordWindowMs = 1500;

// Text for the help dialog only. AppKeyHandler never looks here, so changing a row changes what
// the help says and not what a key does.
const std::vector<std::pair<QString, QString>>& cashierKeys()
{
    static const std::vector<std::pair<QString, QString>> all{
        {"F1", "Bantuan shortcut kasir"},
        {"F2", "Cari produk"},
        {"Enter", "Tambah hasil pencarian teratas"},
        {"F3", "Pilih pelanggan"},
        {"F4", "Scan barcode (kamera)"},
        {"F7", "Diskon"},
        {"F9", "Bayar / Proses"},
        {"F10", "Daftar pesanan"},
        {"F12", "Ringkasan dan tutup shift"},
        {"Ctrl+Delete", "Hapus barang terakhir"},
    };
    return all;
}

QWidget* helpHeader(const QString& title)
{
    return padded({0, 8, 0, 2}, text(title, {.size = 12, .weight = 700, .color = colors::muted}));
}

QWidget* helpRow(const QString& keys, const QString& description)
{
    // The fixed width of the key column makes the descriptions start at the same place in every
    // row.
    return row({.gap = 12}, {box({.width = 120}, WKeys(keys)), expanded(text(description, {.size = 14}))});
}

// The place counts only for AppAction::go. The palette and help entries carry the default
// dashboard, which is not read.
void run(const AppShortcut& shortcut)
{
    switch (shortcut.action) {
    case AppAction::palette: spawn(showCommandPalette()); break;
    case AppAction::help: spawn(showShortcutHelp()); break;
    case AppAction::go: goTo(shortcut.place); break;
    }
}

} // namespace

// The keys text is both what the handler looks up and what the help draws as caps. A chord must
// therefore be written as "g", one space and a lower-case letter, or find will not match it. The
// list is built on the first call and lives on, so the reference stays valid.
const std::vector<AppShortcut>& appShortcuts()
{
    static const std::vector<AppShortcut> all{
        {"Ctrl+K", "Buka pencarian menu", AppAction::palette},
        {"/", "Cari menu", AppAction::palette},
        {"?", "Daftar shortcut", AppAction::help},
        {"g d", "Ke Beranda", AppAction::go, AppPlace::dashboard},
        {"g p", "Ke Produk", AppAction::go, AppPlace::products},
        {"g k", "Ke Kasir", AppAction::go, AppPlace::cashier},
        {"g j", "Ke Laporan Penjualan", AppAction::go, AppPlace::sales},
        {"g l", "Ke Laporan", AppAction::go, AppPlace::reports},
        {"g u", "Ke Keuangan", AppAction::go, AppPlace::finance},
        {"g n", "Ke Analitik", AppAction::go, AppPlace::analytics},
        {"g c", "Ke Pelanggan", AppAction::go, AppPlace::customers},
        {"g a", "Ke Akun Saya", AppAction::go, AppPlace::account},
    };
    return all;
}

// Compares the whole text exactly. An unknown chord such as "g x" gives nullopt and so does
// nothing.
std::optional<AppShortcut> AppKeyHandler::find(const QString& keys)
{
    for (const AppShortcut& shortcut : appShortcuts())
        if (shortcut.keys == keys)
            return shortcut;
    return std::nullopt;
}

// The order of the tests matters: Ctrl+K first, then the presses to ignore, then the second half
// of a chord, then a new "g", and the single keys last.
std::optional<AppShortcut> AppKeyHandler::handle(const AppKeyPress& press)
{
    // Tested before the typing check, so the palette opens from within a text field too. It also
    // drops a pending "g", so the next letter is not taken as the end of a chord.
    if ((press.ctrl || press.meta) && !press.alt && press.key == Qt::Key_K) {
        gPressedAt_.reset();
        return find("Ctrl+K");
    }
    // Plain letters belong to the text field while the user types. A press that ends here leaves a
    // pending "g" as it is, until its time runs out.
    if (press.ctrl || press.meta || press.alt || press.typing)
        return std::nullopt;
    // Lower case lets the letters work with Caps Lock on.
    const std::optional<QString> c =
        press.character && !press.character->isEmpty() ? std::optional(press.character->toLower()) : std::nullopt;
    const qint64 now = Clock::nowMs();
    // Must come before the test for "g". The chord is used up whatever the letter is, so a second
    // "g" looks up "g g", finds nothing and does not start a new chord.
    if (gPressedAt_ && now - *gPressedAt_ <= chordWindowMs && c) {
        gPressedAt_.reset();
        return find("g " + *c);
    }
    if (c == "g") {
        gPressedAt_ = now;
        return std::nullopt;
    }
    // Another key or a late one ends the chord. A press without a character, such as an arrow,
    // passes the test above and is cleared here.
    gPressedAt_.reset();
    if (c == "/" || c == "?")
        return find(*c);
    return std::nullopt;
}

// The numbers are positions in the shell's tabs and must follow their order. The other places open
// through their routes and leave the selected tab alone. CMain is looked up only when a tab is
// asked for.
void goTo(AppPlace place)
{
    const auto tab = [](int index) { find<CMain>()->tabIndex = index; };
    switch (place) {
    case AppPlace::dashboard: tab(0); break;
    case AppPlace::products: tab(1); break;
    case AppPlace::cashier: tab(2); break;
    case AppPlace::finance: tab(3); break;
    case AppPlace::account: tab(4); break;
    case AppPlace::reports: spawn(OtherRoute::toReport()); break;
    case AppPlace::sales: spawn(ReportRoute::toSales()); break;
    case AppPlace::analytics: spawn(ReportRoute::toAnalytics()); break;
    case AppPlace::customers: spawn(CustomerRoute::toList()); break;
    }
}

Task<> showShortcutHelp()
{
    co_await showDialog({.id = "shortcutHelp", .width = 520}, [](const RouteRef& dialog) {
        Children rows{helpHeader("Umum (sama dengan Dagangora web)")};
        // Reads the handler's own list, so a new shortcut appears in the help without a change
        // here.
        for (const AppShortcut& shortcut : appShortcuts())
            rows.push_back(helpRow(shortcut.keys, shortcut.description));
        rows.push_back(helpHeader("Kasir (layar POS desktop)"));
        for (const auto& [keys, description] : cashierKeys())
            rows.push_back(helpRow(keys, description));
        return dialogBody("Shortcut keyboard", column({.gap = 8}, rows),
                          {textButton({.label = "Tutup", .onTap = [dialog] { dialog->close(); }})});
    });
}

QWidget* WKeyCap(const QString& label)
{
    return box(
        {.color = colors::white, .border = colors::line, .radius = 6, .padding = {5, 1}, .minWidth = 22},
        text(label, {.size = 12, .weight = 700, .color = colors::ink, .align = Qt::AlignHCenter, .monospace = true}));
}

QWidget* WKeys(const QString& keys)
{
    // The size test keeps a lone "+" as a key instead of a separator. "Ctrl+K" is split at the
    // plus into two caps, "g d" at the space, and "/" stays a single cap.
    const bool joined = keys.contains(u'+') && keys.size() > 1;
    Children caps;
    for (const QString& piece : keys.split(joined ? QString("+") : QString(" "), Qt::SkipEmptyParts))
        caps.push_back(WKeyCap(piece));
    return wrap(4, caps);
}

QWidget* WAppShortcuts(QWidget* child)
{
    // The event callback shares this one handler, so a "g" is remembered from one press to the
    // next.
    const auto handler = std::make_shared<AppKeyHandler>();
    return onKey(child, [handler](const QKeyEvent& event) {
        // Repeats are skipped because holding "g" down would otherwise count as "g g" and use up
        // the chord.
        if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
            return false;
        const Qt::KeyboardModifiers held = modifiersOf(event);
        const QString character = event.text();
        // Keys such as Escape can carry a control character as their text. Only printable text is
        // passed on as a character, and the empty case is tested first because at(0) needs at
        // least one.
        const auto shortcut = handler->handle(
            {.key = Qt::Key(event.key()),
             .character = character.isEmpty() || !character.at(0).isPrint() ? std::nullopt : std::optional(character),
             .ctrl = held.testFlag(Qt::ControlModifier),
             .meta = held.testFlag(Qt::MetaModifier),
             .alt = held.testFlag(Qt::AltModifier),
             .typing = isTyping()});
        // The first "g" of a chord also ends here: the handler has noted it, but the event is
        // reported as not handled.
        if (!shortcut)
            return false;
        run(*shortcut);
        return true;
    });
}

// Both forms use the same ids and open the same dialogs. The narrow one has no room for labels, so
// it names the keys in its tooltips.
QWidget* shortcutButtons(bool extended)
{
    if (!extended) {
        return column({.gap = 4, .padding = {0, 8}, .align = Align::center},
                      {iconButton({.id = "shell.palette",
                                   .icon = icons::search,
                                   .toolTip = "Cari menu (Ctrl+K)",
                                   .onTap = [] { spawn(showCommandPalette()); }}),
                       iconButton({.id = "shell.help",
                                   .icon = icons::keyboard.outlined(),
                                   .toolTip = "Shortcut keyboard (?)",
                                   .onTap = [] { spawn(showShortcutHelp()); }})});
    }
    const auto entry = [](const QString& id, Icon symbol, const QString& label, const QString& keys, Action onTap) {
        return pressable(
            {.id = id, .onTap = std::move(onTap), .name = label}, BoxStyle{.radius = 10, .padding = {8, 8}},
            // Tight, so that the label keeps its room beside the keys in a wide system font too.
            row({.gap = 6}, {icon(symbol, 20, colors::muted),
                             expanded(text(label, {.size = 13, .color = colors::muted, .maxLines = 1})), WKeys(keys)}));
    };
    return column(
        {.gap = 2, .padding = {4, 8}},
        {entry("shell.palette", icons::search, "Cari menu", "Ctrl+K", [] { spawn(showCommandPalette()); }),
         entry("shell.help", icons::keyboard.outlined(), "Shortcut", "?", [] { spawn(showShortcutHelp()); })});
}

} // namespace dg
