/*
 * Shows the customers as paged tiles with a search field and an add button. Searching and adding
 * go to CCustomerList, the same controller that WPagedTiles is given for its items. A tap on a
 * tile opens a sheet for that customer, and the entry there leads on to the old receivables of the
 * same customer.
 */
#include "feature/customer/view/v_customer_list.h"

#include "core/widget/kit.h"
#include "core/widget/w_product.h"
#include "feature/customer/controller/c_customer_list.h"
#include "feature/opening_balance/opening_balance_route.h"

namespace dg {

using namespace ui;

namespace {

QWidget* avatar(const QString& name)
{
    // A customer without a name arrives here as an empty string; the "?" keeps the circle from
    // being blank.
    const QString initial = initialOf(name);
    return box({.color = colors::primaryTint, .radius = pill, .width = 44, .height = 44, .align = Qt::AlignCenter},
               text(initial.isEmpty() ? "?" : initial, {.size = 17, .weight = 700, .color = colors::primary}));
}

// Takes the customer by value because the task is spawned and may still be waiting for the sheet
// when the tile that started it has been rebuilt.
Task<> showActions(CrmCustomerModel customer)
{
    // The reference is to the coroutine's own copy, which lives on while the coroutine waits for
    // the sheet.
    const auto sheet = [&customer](const RouteRef& route) {
        return column({}, {tile({.leading = WIconBadge(icons::person, WTone::primary),
                                 .title = orDash(customer.name),
                                 .subtitle = customer.phone.orEmpty(),
                                 .padding = {20, 4, 20, 14}}),
                           divider(),
                           tile({.leading = WIconBadge(icons::receiptLong, WTone::warning),
                                 .title = "Bon lama (saldo awal)",
                                 .subtitle = "Lihat, catat, atau terima bayar bon dari sebelum memakai Dagangora",
                                 .trailing = chevron(),
                                 .onTap = [route] { route->close(true); },
                                 .padding = {20, 14}})});
    };
    // Only the entry in the sheet closes it with true, so leaving it in another way opens nothing.
    // The id is dereferenced without a check here: a caller has to make sure it is present, as
    // customerTile() does.
    if (co_await closedWithTrue(showSheet({.width = 560, .padding = {0, 0, 0, 12}}, sheet)))
        spawn(OpeningBalanceRoute::toList(
            {.contact = OpeningContactModel{*customer.id, orDash(customer.name), customer.phone}}));
}

QWidget* customerTile(const CrmCustomerModel& customer)
{
    const QString details = dotted({customer.phone.orEmpty(), customer.levelName.orEmpty()});
    auto* lines = column({.gap = 2}, {text(orDash(customer.name), {.size = 15, .weight = 700, .maxLines = 1}),
                                      caption(details.isEmpty() ? "-" : details, 1)});
    // An empty id would narrow the old receivables to nobody, and so list everybody's.
    const bool known = !customer.id.orEmpty().isEmpty();
    // Without an id the tile gets an empty Action: the customer is still listed, but a tap does
    // not open the sheet.
    return WPanel({.padding = {14, 12}, .onTap = known ? [customer] { spawn(showActions(customer)); } : Action()},
                  row({.gap = 12}, {avatar(customer.name.orEmpty()), expanded(lines),
                                    customer.isDefault.orEmpty() ? WPill("Default", WTone::primary) : nullptr}));
}

} // namespace

QWidget* VCustomerList::build()
{
    const auto c = putOnce<CCustomerList>();
    auto* search = searchField(c->search, {.id = "customer.search",
                                           .hint = "Cari nama, kode, atau ponsel",
                                           .onSubmit = [c](const QString&) { c->onSearch(); }});
    return page(
        {.title = "Pelanggan",
         .belowBar = padded({16, 0, 16, 12}, search),
         .fab = fab({.toolTip = "Tambah pelanggan", .onTap = [c] { spawn(c->onAdd()); }})},
        WPagedTiles(
            c, {.emptyText = "Belum ada pelanggan.", .padding = clearOfFab, .gridMaxExtent = 420, .itemHeight = 72},
            customerTile));
}

} // namespace dg
