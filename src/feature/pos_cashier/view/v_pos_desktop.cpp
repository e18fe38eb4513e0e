/*
 * Builds the wide cashier screen: a header with search, scan and shift buttons above either the
 * shift gate or a sidebar with one of three sections. The shown section is the controller's
 * deskSection, so sidebar, keys and buttons switch sections by writing that one value, and
 * content() follows it. Typed text reaches the controller's search after a pause, while Enter
 * first tries the text as a barcode and then falls back to the first search result. Both paths
 * keep the search they start in searching_, so that Enter can await it. Cart changes hand the
 * keyboard back to the search field, where a USB scanner types.
 */
#include "feature/pos_cashier/view/v_pos_desktop.h"

#include "core/widget/kit.h"
#include "core/widget/w_offline_banner.h"
#include "feature/offline/offline_route.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/dialog/d_checkout_options.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/pos_cashier/view/v_list_order.h"
#include "feature/pos_cashier/view/v_pos_cashier_summary.h"
#include "feature/pos_cashier/widget/w_cart_panel.h"
#include "feature/pos_cashier/widget/w_desk_cart.h"
#include "feature/pos_cashier/widget/w_pos_product.h"
#include "feature/pos_cashier/widget/w_round_badge.h"
#include "feature/pos_cashier/widget/w_shift_gate.h"
#include "feature/shared/c_main.h"

#include <QKeyEvent>

namespace dg {

using namespace ui;

namespace {

constexpr QColor highlightFill = rgb(0xE3F1FA);
constexpr QColor highlightLine = rgb(0x5CCAE6);
constexpr QColor highlightInk = rgb(0x1F7FBF);

// The enabled property may be a plain value or a function; the scan button passes a function, so
// it greys out and comes back without the header being rebuilt.
QWidget* headerBox(const QString& toolTip, QWidget* content, Action onTap, Prop<bool> enabled = true,
                   const QString& id = {})
{
    return pressable({.id = id, .onTap = std::move(onTap), .enabled = std::move(enabled), .toolTip = toolTip},
                     BoxStyle{.color = withOpacity(colors::white, 0.16F),
                              .radius = 10,
                              .padding = {10, 0},
                              .height = 42,
                              .minWidth = 42,
                              .align = Qt::AlignCenter},
                     content);
}

// The outer alignment lets the chip keep the width of its text inside the fixed 120 column that
// showHelp() gives it.
QWidget* keyChip(const QString& key)
{
    return aligned(Qt::AlignLeft | Qt::AlignVCenter,
                   box({.color = colors::background, .border = colors::line, .radius = 6, .padding = {8, 3}},
                       text(key, {.size = 12, .weight = 700, .monospace = true})));
}

} // namespace

QWidget* posShiftGate(Builder content)
{
    return WShiftGate(std::move(content));
}

// The controller can hold a section and a keyword from before this page. The section is reset, so
// the page starts on the products, but the keyword is taken into the field, so that the field and
// the listed products agree. The cart callback holds this, which is why its subscription is a
// member of the page.
VPosDesktop::VPosDesktop() : cashier_(putOnce<CPosCashier>()), main_(find<CMain>())
{
    cashier_->deskSection = PosDeskSection::pos;
    search_ = cashier_->keyword();
    cartWatch_ = cashier_->cart.listen([this] { refocusSearch(); });
}

// Every state other than open counts as not open here. Code that must tell those states apart,
// such as shiftButton(), reads shiftState() itself.
bool VPosDesktop::shiftOpen() const
{
    return main_->shiftState() == ShiftState::open;
}

QWidget* VPosDesktop::build()
{
    // The key is a bool and not the state itself, so a change between two states that are both not
    // open leaves the body alone; the gate shows such states on its own.
    auto* body = keyed([this] { return shiftOpen(); },
                       [this](bool open) -> QWidget* {
                           // The gate asks for content only while a shift is open, and this branch
                           // is for the other case, so there is nothing to hand over.
                           if (!open)
                               return posShiftGate([] { return nullptr; });
                           return row({.align = Align::stretch}, {sidebar(), divider(), expanded(content())});
                       });
    // Header and banner stand outside the keyed body and stay in place when the shift opens or
    // closes.
    auto* screen = column({}, {header(), WOfflineBanner([] { OfflineRoute::toQueue(); }), expanded(body)});
    return ui::onKey(box({.color = colors::background}, screen),
                     [this](const QKeyEvent& event) { return onKey(event); });
}

QWidget* VPosDesktop::header()
{
    const auto c = cashier_;
    auto* brand = text("Dagangora", {.size = 20, .weight = 800, .color = colors::white});
    auto* tools = keyed(
        [this] { return shiftOpen(); },
        [this, c](bool open) -> QWidget* {
            // With the shift closed the sidebar is not there, and this is the way back to the other tabs.
            if (!open)
                return row({}, {leaveButton(), spacer()});
            auto* clear = when([this] { return !search_().isEmpty(); },
                               [this, c] {
                                   return iconButton({.icon = icons::close,
                                                      .toolTip = "Hapus pencarian",
                                                      .onTap =
                                                          [this, c] {
                                                              // Emptying the field does not by itself lift the
                                                              // filter from the product list, so the controller's
                                                              // search is cleared too. The task is kept for an
                                                              // Enter that follows at once.
                                                              search_.clear();
                                                              searching_ = c->clearSearch();
                                                          },
                                                      .size = 32});
                               },
                               [] { return padded({0, 0, 8, 0}, icon(icons::search, 20, colors::muted)); });
            auto* field = box(
                {.color = colors::white, .radius = 10, .padding = {12, 0, 4, 0}, .height = 42},
                row({}, {expanded(textField(search_, {.id = "posDesk.search",
                                                      .hint = "Cari Produk... (F2)",
                                                      .autofocus = true,
                                                      .keepsFocus = true,
                                                      .bare = true,
                                                      .onChanged = [this](const QString& t) { onType(t); },
                                                      .onSubmit = [this](const QString& t) { spawn(addFirst(t)); }})),
                         clear}));
            auto* scan = headerBox(
                "Scan barcode", icon(icons::qrCodeScanner, 22, colors::white), [c] { spawn(c->onScanBarcode()); },
                [c] { return !c->scanning(); }, "posDesk.scan");
            // The spare width is shared 6 to 2: of 800 free pixels the field takes 600 and the
            // spacer 200.
            return row({.gap = 12}, {expanded(field, 6), scan, spacer(2)});
        });
    auto* help = headerBox("Pintasan keyboard",
                           row({.gap = 6}, {icon(icons::helpOutline, 20, colors::white),
                                            text("F1", {.size = 13, .weight = 700, .color = colors::white})}),
                           [] { spawn(showHelp()); });
    const auto session = main_;
    auto* user =
        row({.gap = 8},
            {icon(icons::accountCircle, 30, colors::white),
             box({.width = 150},
                 column({.gap = 0},
                        {text([session] { return session->user() ? orDash(session->user()->name) : QString("-"); },
                              {.size = 14, .weight = 700, .color = colors::white, .maxLines = 1}),
                         text("Kasir", {.size = 12, .color = withOpacity(colors::white, 0.8F)})}))});
    return box({.color = colors::primary, .padding = {20, 0}, .height = 74},
               row({.gap = 16}, {brand, expanded(tools), help, user, shiftButton()}));
}

// Has the same id as the sidebar's leave entry. The two are never on screen together: this one is
// built only while the shift is not open, the sidebar only while it is.
QWidget* VPosDesktop::leaveButton()
{
    const auto session = main_;
    return headerBox(
        "Kembali ke Beranda",
        row({.gap = 6}, {icon(icons::logout, 20, colors::white),
                         text("Keluar", {.size = 13, .weight = 700, .color = colors::white})}),
        [session] { session->tabIndex = 0; }, true, "posDesk.leave");
}

QWidget* VPosDesktop::shiftButton()
{
    const auto session = main_;
    // Keyed on the full state, because the button has a meaning only for open and closed. In any
    // other state there is no button, so nobody can open a shift before its state is known.
    return keyed([session] { return session->shiftState(); },
                 [this](ShiftState state) -> QWidget* {
                     if (state != ShiftState::open && state != ShiftState::closed)
                         return nullptr;
                     const bool open = state == ShiftState::open;
                     return pressable({.id = "posDesk.shift",
                                       .onTap =
                                           [this, open] {
                                               // An open shift is not closed from here: the summary
                                               // section is shown, where the cash is counted first.
                                               if (open)
                                                   section(int(PosDeskSection::summary));
                                               else
                                                   spawn(openShiftDialog());
                                           }},
                                      BoxStyle{.color = open ? rgb(0xFEAE33) : rgb(0x5CCAE6),
                                               .radius = 10,
                                               .padding = {16, 0},
                                               .height = 50,
                                               .align = Qt::AlignCenter},
                                      text(open ? "Tutup Shift" : "Buka Shift",
                                           {.size = 14, .weight = 800, .color = colors::white}));
                 });
}

Task<> VPosDesktop::openShiftDialog()
{
    const auto session = main_;
    co_await showDialog({.id = "posDesk.openShift", .width = 480, .maxHeight = 640}, [session](const RouteRef& route) {
        // Closes once, when the shift is seen open, also when it was opened elsewhere.
        auto* body = box({.padding = 8}, WOpenShift());
        // WOpenShift is not given the route, so the dialog watches the shift state and closes
        // itself.
        watch(body, [session, route] {
            if (session->shiftState() == ShiftState::open && route->isOpen())
                route->close();
        });
        return body;
    });
}

QWidget* VPosDesktop::sidebar()
{
    const auto c = cashier_;
    const auto entry = [this](Icon symbol, const QString& label, PosDeskSection which, QWidget* extra) {
        // Passed on as a function, so that fill, border and text colour follow deskSection while
        // the sidebar itself stays as built.
        const auto current = [c = cashier_, which] { return c->deskSection() == which; };
        auto* glyph =
            stack({centered(icon(symbol, 26, [current] { return current() ? highlightInk : colors::muted; })), extra});
        // The id is made from the visible label, for example "posDesk.section.Pesanan", so
        // renaming a label also changes the id.
        return pressable(
            {.id = "posDesk.section." + label, .onTap = [this, which] { section(int(which)); }, .name = label},
            [current] {
                return BoxStyle{.color = current() ? highlightFill : colors::none,
                                .border = current() ? highlightLine : colors::none,
                                .radius = 12,
                                .padding = {6, 10}};
            },
            column({.gap = 4, .align = Align::center},
                   {box({.width = 44, .height = 30}, glyph),
                    text(label, {.size = 13,
                                 .weight = 600,
                                 .color = [current] { return current() ? highlightInk : colors::muted; },
                                 .align = Qt::AlignHCenter,
                                 // Larger text shrinks a long name rather than breaking it inside a word.
                                 .fit = true})}));
    };
    auto* count = WCountBadge([c] { return c->holdCount(); }, 0);
    const auto session = main_;
    auto* leave = pressable({.id = "posDesk.leave", .onTap = [session] { session->tabIndex = 0; }, .name = "Keluar"},
                            BoxStyle{.radius = 12, .padding = {6, 10}},
                            column({.gap = 4, .align = Align::center},
                                   {icon(icons::logout, 24, colors::danger),
                                    text("Keluar", {.size = 13, .weight = 600, .color = colors::danger})}));
    return box(
        {.color = colors::white, .width = 120},
        column({.gap = 8, .padding = {10, 16}},
               {entry(icons::pointOfSale, "POS", PosDeskSection::pos, nullptr),
                entry(icons::receiptLong.outlined(), "Pesanan", PosDeskSection::orders, count),
                entry(icons::summarize.outlined(), "Ringkasan", PosDeskSection::summary, nullptr), spacer(), leave}));
}

// Rebuilds just the area right of the sidebar when deskSection changes. Orders and summary have
// their own branches; any other value falls through to the products with the cart.
QWidget* VPosDesktop::content()
{
    const auto c = cashier_;
    return keyed([c] { return c->deskSection(); },
                 [c](PosDeskSection shown) -> QWidget* {
                     if (shown == PosDeskSection::orders)
                         return view<VPosCashierListOrder>();
                     // Writes deskSection directly, as section() would ignore the call once the
                     // shift is closed. The next shift then starts on the products and not on this
                     // summary.
                     if (shown == PosDeskSection::summary)
                         return posShiftSummary([c] { c->deskSection = PosDeskSection::pos; });
                     // The cart takes 36 percent of the width within fixed bounds: 1200 pixels
                     // give 432, 900 would give 324 and is raised to 360, 1600 would give 576 and
                     // is cut to 520.
                     return byWidth([](int width) { return std::clamp(int(width * 0.36), 360, 520); },
                                    [c](int cartWidth) {
                                        return row({.align = Align::stretch},
                                                   {expanded(column({}, {WDeskCategoryBar(c), divider(),
                                                                         expanded(WDeskProductGrid(c))})),
                                                    divider(), box({.width = cartWidth}, WDeskCart::build(c))});
                                    });
                 });
}

// The one table behind both onKey() and showHelp(): an entry added here acts and is listed, in
// this order. It is built once and shared by all pages, so the actions capture nothing and get the
// page as an argument. An entry without an action is listed only, and its key goes on to the
// search field.
const std::vector<VPosDesktop::DeskKey>& VPosDesktop::keys()
{
    static const std::vector<DeskKey> all{
        {Qt::Key_F1, {}, "F1", "Bantuan pintasan", [](VPosDesktop&) { spawn(showHelp()); }},
        {Qt::Key_F2, {}, "F2", "Cari produk", [](VPosDesktop& desk) { desk.focusSearch(); }},
        {Qt::Key_Return, {}, "Enter", "Tambah hasil pencarian pertama", {}},
        {Qt::Key_F3,
         {},
         "F3",
         "Pilih pelanggan",
         [](VPosDesktop& desk) {
             // Keys are also heard while the shift gate is shown, so actions that need a shift
             // check for it themselves.
             if (desk.shiftOpen())
                 spawn(DCheckoutOptions::customer(desk.cashier_));
         }},
        {Qt::Key_F4,
         {},
         "F4",
         "Scan barcode (kamera)",
         [](VPosDesktop& desk) {
             // Repeats the condition of the header's scan button, since a key does not pass
             // through the button's enabled state.
             if (desk.shiftOpen() && !desk.cashier_->scanning())
                 spawn(desk.cashier_->onScanBarcode());
         }},
        {Qt::Key_F7,
         {},
         "F7",
         "Diskon",
         [](VPosDesktop& desk) {
             if (desk.shiftOpen() && !desk.cashier_->cart().empty())
                 spawn(DCheckoutOptions::discount(desk.cashier_));
         }},
        {Qt::Key_F9,
         {},
         "F9",
         "Proses pembayaran",
         [](VPosDesktop& desk) {
             const auto& c = desk.cashier_;
             // Payment also waits until the controller reports its preview as current. Until then
             // F9 does nothing, and it has to be pressed again.
             if (desk.shiftOpen() && !c->cart().empty() && c->previewIsCurrent())
                 PosCashierRoute::toPayment();
         }},
        {Qt::Key_F10,
         {},
         "F10",
         "Daftar pesanan",
         [](VPosDesktop& desk) { desk.section(int(PosDeskSection::orders)); }},
        {Qt::Key_F12,
         {},
         "F12",
         "Ringkasan & tutup shift",
         [](VPosDesktop& desk) { desk.section(int(PosDeskSection::summary)); }},
        {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete", "Hapus barang terakhir",
         [](VPosDesktop& desk) {
             const auto& c = desk.cashier_;
             // Calling back() on an empty cart is undefined, so the check must come first.
             if (!c->cart().empty())
                 c->deleteCartItem(c->cart().back().id);
         }},
    };
    return all;
}

// Returns true when the key was used up here; false lets it travel on to the focused widget.
bool VPosDesktop::onKey(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const Qt::KeyboardModifiers held = modifiersOf(event);
    // Modifiers must match exactly: Ctrl+F2 does not search, and a plain Delete stays with the
    // text field, as only Ctrl+Delete removes an item.
    const auto found = std::ranges::find_if(
        keys(), [&](const DeskKey& entry) { return entry.act && entry.key == event.key() && entry.modifiers == held; });
    if (found == keys().end())
        return false;
    found->act(*this);
    return true;
}

// Waits for a pause in typing: "kopi" typed with 100 ms between letters is searched once, 350 ms
// after the last one. The text is compared trimmed, so a space added behind a keyword already
// searched starts nothing.
void VPosDesktop::onType(const QString& text)
{
    const auto c = cashier_;
    typing_.start(Duration(350), [this, c, text] {
        if (c->keyword() != text.trimmed())
            searching_ = c->onSubmitSearch(text);
    });
}

// Handles Enter, which a scanner may also send after a code. The text is taken by value because
// the coroutine goes on after the caller's string may be gone.
Task<> VPosDesktop::addFirst(QString text)
{
    // A pending pause would otherwise end during the lookup and start a search for text that is
    // being handled here.
    typing_.stop();
    cashier_->deskSection = PosDeskSection::pos;
    // A shared pointer of its own keeps the controller alive across the awaits below.
    const auto c = cashier_;
    // The field is emptied at once, so that the next scan starts on its own.
    search_.clear();
    const auto added = co_await c->addByBarcode(text);
    if (added) {
        // The item came from its barcode, so a keyword left from earlier would only keep the
        // product list filtered.
        if (!c->keyword().isEmpty())
            searching_ = c->clearSearch();
        search_.focus();
        co_return;
    }
    const QString wanted = text.trimmed();
    // The text is put back for the search only if the field is still empty; whatever was typed
    // during the lookup stays.
    if (search_().isEmpty())
        search_ = text;
    // A list that is loading for anything but this page's own search is asked again, so that its end can be awaited.
    if (c->keyword() != wanted || (c->status->isLoading() && !(searching_ && searching_->isRunning())))
        searching_ = c->onSubmitSearch(text);
    // A search that hangs is given up: the cashier goes on with the next item.
    if (searching_)
        co_await within(Duration(5000), *searching_);
    // Only rows of this very text: never one left from an earlier search.
    const auto& shown = c->catalogue->shownQuery();
    // A failed search, one given up after five seconds or one replaced by another adds nothing. If
    // "kopi" was wanted and the list still shows "teh", the names differ and no product is picked.
    if (!c->status->isSuccess() || !shown || shown->name != wanted || c->items().empty())
        co_return;
    deskPick(c, c->items().front());
    // Cleared only while it still holds this text, so the start of the next entry is not lost.
    if (search_() == text)
        search_.clear();
    searching_ = c->clearSearch();
    search_.focus();
}

void VPosDesktop::focusSearch()
{
    cashier_->deskSection = PosDeskSection::pos;
    search_.focus();
    // With the old text selected, the next key or scan replaces it instead of adding to it.
    search_.selectAll();
}

// Called on cart changes. It holds back while a dialog or another page is on top, or while
// isTyping() reports typing, so that the cursor is not pulled out of another field.
void VPosDesktop::refocusSearch()
{
    if (!route()->isCurrent() || isTyping())
        return;
    search_.focus();
}

// Ignored without an open shift; otherwise F10 pressed at the gate would be remembered and the
// next shift would open on the orders. The argument is an int because the header does not declare
// PosDeskSection.
void VPosDesktop::section(int which)
{
    if (shiftOpen())
        cashier_->deskSection = PosDeskSection(which);
}

// Static, as it needs nothing from a page: the lines come from keys(), including those without an
// action.
Task<> VPosDesktop::showHelp()
{
    co_await showDialog({.id = "posDesk.help", .width = 440}, [](const RouteRef& route) {
        Children lines;
        for (const DeskKey& key : keys())
            lines.push_back(
                row({}, {box({.width = 120}, keyChip(key.label)), expanded(text(key.description, {.size = 14}))}));
        return dialogBody(
            "Pintasan Keyboard", box({.width = 380}, column({.gap = 10}, lines)),
            {textButton({.id = "posDesk.help.close", .label = "Tutup", .onTap = [route] { route->close(); }})});
    });
}

} // namespace dg
