/*
 * Shows the orders that were set aside and the detail of one of them. Both pages obtain a
 * CListOrder through putOnce; a tapped card passes its bill id to the detail page, which loads
 * that bill and draws it once it has arrived. From there the order either goes back into the cart,
 * which returns to the cashier, or is deleted after a confirmation, which closes the page.
 */
#include "feature/pos_cashier/view/v_list_order.h"

#include "core/widget/kit.h"
#include "feature/pos_cashier/controller/c_list_order.h"
#include "feature/pos_cashier/pos_cashier_route.h"

namespace dg {

using namespace ui;

namespace {

QWidget* billCard(const BillModel& bill)
{
    // A bill without a customer and one whose customer has no name both read "Pelanggan umum".
    const QString customer =
        bill.customer && !bill.customer->name.orEmpty().isEmpty() ? *bill.customer->name : QString("Pelanggan umum");
    auto* top =
        row({.gap = 12}, {WIconBadge(icons::shoppingBag.outlined(), WTone::warning, 38),
                          expanded(column({.gap = 2}, {text(customer, {.size = 15, .weight = 700, .maxLines = 1}),
                                                       caption(Formatter::dateTime(bill.date.plain()), 1)})),
                          text(Formatter::currency(bill.total.plain()), {.size = 15, .weight = 700})});
    auto* bottom = row({.gap = 8}, {expanded(caption(orDash(bill.refNo), 1)),
                                    text(Formatter::qty(bill.products.plain()) + " Produk", {.size = 13})});
    // A bill without an id cannot be opened, so its card gets an empty action instead of a tap
    // handler.
    const auto id = bill.id.plain();
    return WPanel({.padding = {14, 12}, .onTap = id ? Action([id] { PosCashierRoute::toOrderDetail(*id); }) : Action()},
                  column({.gap = 10}, {top, divider(), bottom}));
}

QWidget* itemRow(const BillItemModel& item)
{
    // A missing subtotal shows as "-", which keeps it apart from a real amount of zero. The
    // quantity below is handled alike, and a name of nothing but spaces counts as missing.
    const auto amount = item.subtotal ? Formatter::currency(*item.subtotal) : QString("-");
    return row(
        {.gap = 12, .padding = {0, 10}},
        {expanded(
             text(orDash(item.name.orEmpty().trimmed().isEmpty() ? std::nullopt : std::optional(item.name->trimmed())),
                  {.size = 14, .weight = 700, .maxLines = 2})),
         column({.gap = 2, .align = Align::end}, {text("x" + (item.qty ? Formatter::qty(*item.qty) : QString("-")),
                                                       {.size = 12, .color = colors::muted, .align = Qt::AlignRight}),
                                                  text(amount, {.size = 14, .align = Qt::AlignRight})})});
}

// Tries a plain restore first and asks only if that fails, so an order goes into an empty cart
// without a question. The second call passes true to replace the cart's contents once the user has
// agreed.
Task<> continueOrder(std::shared_ptr<CListOrder> c)
{
    if (co_await c->restore()) {
        PosCashierRoute::backToCashier();
        co_return;
    }
    // Without a loaded order there is nothing to put into the cart, so the question about
    // replacing it would be pointless.
    if (!c->detail())
        co_return;
    const bool replace = co_await showConfirmDialog(
        {.title = "Ganti keranjang?",
         .message = "Keranjang masih berisi produk. Isi keranjang akan diganti dengan pesanan ini.",
         .confirm = "Ganti",
         .confirmId = "orderDetail.replace"});
    if (replace && co_await c->restore(true))
        PosCashierRoute::backToCashier();
}

// Needs a loaded detail, which holds because the button that starts it is drawn only by
// detailBody.
Task<> removeOrder(std::shared_ptr<CListOrder> c, RouteRef page)
{
    const auto& header = c->detail()->details.orEmpty();
    // Copied before the confirmation, as the controller's detailId may change while the sheet is
    // open; the order that was asked about is the one deleted.
    const QString id = c->detailId;
    if (!co_await showConfirmSheet(
            {.title = "Hapus Pesanan",
             .message = "Pesanan " + header.noRef.orEmpty() + " akan dihapus dari daftar pesanan. Lanjutkan?",
             .danger = true}))
        co_return;
    // The user may have left the page while the deletion was running, so it is closed only if it
    // is still open. A failed deletion keeps it in place.
    if (co_await c->deleteBill(id) && page->isOpen())
        page->close();
}

// The caller must have checked that a detail is loaded, since it is dereferenced at once. Cashier
// and time get a row only if the bill has them; the other rows are always there and fall back to a
// dash where a text is missing.
QWidget* detailBody(const std::shared_ptr<CListOrder>& c, const RouteRef& page)
{
    const BillDetailResponseModel& bill = *c->detail();
    const auto& header = bill.details.orEmpty();
    const auto& items = bill.items.orEmpty();
    Children infos{WInfoRow("No. Pesanan", orDash(header.noRef))};
    if (header.created && header.created->name)
        infos.push_back(WInfoRow("Kasir", *header.created->name));
    if (header.createdDate && header.createdDate->fullDatetime)
        infos.push_back(WInfoRow("Waktu", Formatter::dateTime(header.createdDate->fullDatetime.plain())));
    infos.push_back(WInfoRow("Pelanggan", header.customer ? orDash(header.customer->name) : QString("-")));
    // Counts the lines, not the pieces: two lines with quantities 3 and 4 give 2.
    infos.push_back(WInfoRow("Jumlah Produk", Formatter::qty(Number(qint64(items.size())))));
    infos.push_back(WInfoRow("Total", Formatter::currency(header.finalTotal.plain()), true));
    Children rows;
    for (const BillItemModel& item : items) {
        if (!rows.empty())
            rows.push_back(divider());
        rows.push_back(itemRow(item));
    }
    auto* sections = scrollView(
        {.padding = 16}, maxWidth(720, column({.gap = 12}, {WSection("", infos), WSection("Data Produk", rows)})));
    // Disabled while a deletion is running, so a second tap cannot start another one.
    auto* remove = outlinedButton({.id = "orderDetail.remove",
                                   .label = "Hapus Pesanan",
                                   .onTap = [c, page] { spawn(removeOrder(c, page)); },
                                   .enabled = [c] { return !c->deleteStatus->isLoading(); },
                                   .color = colors::danger,
                                   .fitLabel = true});
    auto* resume = filledButton({.id = "orderDetail.continue",
                                 .label = "Lanjutkan Pesanan",
                                 .onTap = [c] { spawn(continueOrder(c)); },
                                 .fitLabel = true});
    auto* actions = row({.gap = 12}, {expanded(remove), expanded(resume)});
    // The bar spans the window, as on the payment page; only its buttons keep to the body's width.
    return column({}, {expanded(sections), actionBar(maxWidth(720, actions))});
}

} // namespace

QWidget* VPosCashierListOrder::build()
{
    // Shown again, the list asks the service again: orders may have been held or paid meanwhile.
    const bool existed = findController<CListOrder>() != nullptr;
    // The lookup has to come before this call, which would otherwise have put a controller in
    // place already, and `existed` would be true on the first visit too.
    const auto c = putOnce<CListOrder>();
    if (existed)
        spawn(c->refreshList());
    // The search runs on submit, not on each keystroke. The handler ignores its argument because
    // the field writes into the controller's own search text.
    auto* search = searchField(
        c->search,
        {.id = "listOrder.search", .hint = "Cari nomor pesanan", .onSubmit = [c](const QString&) { c->onSearch(); }});
    return page({.title = QString("Daftar Pesanan"), .belowBar = padded({16, 0, 16, 12}, search)},
                WPagedTiles(c,
                            {.emptyText = "Belum ada pesanan yang disimpan.", .gridMaxExtent = 420, .itemHeight = 112},
                            billCard));
}

QWidget* VPosCashierOrderDetail::build()
{
    const auto c = putOnce<CListOrder>();
    // A route opened without an id falls back to an empty string, and the load is started with
    // that.
    const QString id = route()->argument<QString>().value_or(QString());
    spawn(c->loadDetail(id));
    const RouteRef self = route();
    auto* body = dynamic([c, id, self]() -> QWidget* {
        if (c->detailStatus->isLoading())
            return centered(spinner());
        // The controller may still hold the detail of another order. Comparing the ids keeps order
        // A from appearing on the page of order B when loading B has failed; the message and a
        // retry for B are shown instead.
        if (!c->detail() || c->detailId != id) {
            const QString message = c->detailStatus->message();
            return centered(WPlaceholder({.message = message.isEmpty() ? QString("Pesanan tidak ditemukan") : message,
                                          .onRetry = [c, id] { spawn(c->loadDetail(id)); }}));
        }
        return detailBody(c, self);
    });
    return page({.title = QString("Detail Pesanan")}, body);
}

} // namespace dg
