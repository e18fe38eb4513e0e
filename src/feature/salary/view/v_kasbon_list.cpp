/*
 * Shows the cash advances of a chosen period as tiles, with a button that asks for a new one. A
 * new period goes to the controller, which reloads the list. A request that may still be changed
 * gets a menu, whose entries open the dialog or ask before deleting, both through the same
 * controller.
 */
#include "feature/salary/view/v_kasbon_list.h"

#include "core/widget/kit.h"
#include "feature/salary/dialog/d_add_kasbon.h"

namespace dg {

using namespace ui;

namespace {

using KasbonController = std::shared_ptr<CKasbonList>;

// The unknown state leaves the switch for the neutral pill at the end. Without a default label, a
// compiler can warn about a state added to the enum but not handled here.
QWidget* statusPill(KasbonStatus status)
{
    switch (status) {
    case KasbonStatus::pending: return WPill("Menunggu", WTone::warning);
    case KasbonStatus::approval: return WPill("Disetujui", WTone::success);
    case KasbonStatus::rejected: return WPill("Ditolak", WTone::danger);
    case KasbonStatus::unknown: break;
    }
    return WPill("-", WTone::neutral);
}

// Both parameters are taken by value, because the coroutine goes on after the answer, when the
// card that started it may be gone.
Task<> confirmDelete(KasbonController c, KasbonModel request)
{
    if (co_await showConfirmDialog(
            {.title = "Hapus kasbon?", .message = "Permintaan kasbon yang masih menunggu ini akan dihapus."}))
        co_await c->deleteKasbon(request);
}

QWidget* actionsMenu(const KasbonController& c, const KasbonModel& request)
{
    const std::vector<MenuItem> items{{.label = "Ubah", .icon = icons::edit.outlined()},
                                      {.label = "Hapus", .icon = icons::deleteOutline, .color = colors::danger}};
    // The index follows the order of items: 0 edits, the other deletes. A new entry needs its own
    // case here, or it would delete.
    return menuButton({.toolTip = "Aksi kasbon"}, items, [c, request](int index) {
        spawn(index == 0 ? DAddKasbon::show(c, request) : confirmDelete(c, request));
    });
}

QWidget* requestCard(const KasbonController& c, const KasbonModel& request)
{
    auto* lines = column(
        {.gap = 4},
        {text(orDash(request.subject), {.size = 15, .weight = 700, .maxLines = 1}),
         wrap(8,
              {padded({0, 2}, caption(Formatter::date(request.date) + " · " + Formatter::currency(request.amount), 1)),
               statusPill(request.status.value_or(KasbonStatus::unknown))})});
    // A request that is no longer pending gets a null child where the menu would be.
    return WPanel(
        {.padding = {14, 14, 6, 14}},
        row({.gap = 12},
            {WIconBadge(icons::requestQuote.outlined(), WTone::warning),
             // The menu's own touch area is room enough, so that date, amount and pill share one line.
             expanded(row({.gap = 4},
                          {expanded(lines), CKasbonList::editable(request) ? actionsMenu(c, request) : nullptr}))}));
}

} // namespace

QWidget* VKasbonList::build()
{
    const auto c = putOnce<CKasbonList>();
    auto* period = WDateRangeButton(c->range, [c](DateRange range) { c->onChangeRange(range); });
    return page({.title = "Kasbon",
                 .belowBar = padded({16, 0, 16, 12}, period),
                 .fab = fab({.toolTip = "Ajukan kasbon", .onTap = [c] { spawn(DAddKasbon::show(c)); }})},
                WPagedTiles(c,
                            {.emptyText = "Belum ada kasbon pada periode ini.",
                             .padding = clearOfFab,
                             .gridMaxExtent = 420,
                             .itemHeight = 108},
                            [c](const KasbonModel& request) { return requestCard(c, request); }));
}

} // namespace dg
