/*
 * Builds the page shown after a sale, from the arguments that CPosCashierSuccess carries. A sale
 * with an offline row takes its total, change and lines from the local receipt, while other sales
 * take them from the server's result. Both kinds end up in the same summary panel, followed by the
 * print button and the way back to the cashier. The data is read once while building; of what is
 * shown, only the print button's loading state is tied to a status.
 */
#include "feature/pos_cashier/view/v_pos_cashier_success.h"

#include "core/widget/kit.h"
#include "feature/pos_cashier/controller/c_pos_cashier_success.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/pos_cashier/widget/w_round_badge.h"

namespace dg {

using namespace ui;

namespace {

// Narrower than the payment page's column, as there is only one panel and two buttons to hold.
constexpr int contentWidth = 520;

QWidget* changePill(const QString& change)
{
    return box({.color = colors::successTint,
                .border = colors::success,
                .radius = pill,
                .padding = {14, 8},
                .align = Qt::AlignCenter},
               row({.gap = 8}, {icon(icons::payments.outlined(), 18, colors::success),
                                text("Kembalian ", {.color = colors::success}),
                                text(change, {.weight = 800, .color = colors::success})}));
}

// Tells the cashier that the sale is stored on the device but has not reached the server yet.
QWidget* offlineNote()
{
    return box({.color = colors::warningTint, .radius = 10, .padding = {12, 10}},
               row({.gap = 8}, {icon(icons::cloudOff.outlined(), 18, colors::warning),
                                expanded(text("Tersimpan di perangkat, menunggu sinkron.",
                                              {.size = 13, .color = colors::warning}))}));
}

// Joins name, quantity and unit: "Kopi", "2" and "kg" give "Kopi x2 kg". A missing or empty unit
// leaves "Kopi x2", without a trailing space.
QString itemLabel(const QString& name, const QString& qty, const std::optional<QString>& unit = {})
{
    QString label = name + " x" + qty;
    if (unit && !unit->isEmpty())
        label += u' ' + *unit;
    return label;
}

// Reads the server's answer, in which nearly everything is optional. A missing detail becomes an
// empty model, so the page still builds, with placeholders for the number and the customer.
Children onlineRows(const PosSuccessArgs& args)
{
    const SaleDetailResponseModel detail = args.result.detail.value_or(SaleDetailResponseModel());
    const SaleDetailHeaderModel header = detail.details.orEmpty();
    Children rows{WInfoRow("No. Transaksi", orDash(header.noRef.plain()))};
    // The time row is left out when there is no time, unlike the number and the customer, which
    // keep their rows.
    if (const auto time = header.createdDate.orEmpty().fullDatetime.plain())
        rows.push_back(WInfoRow("Waktu", Formatter::dateTime(time)));
    rows.push_back(WInfoRow("Pelanggan", orDash(header.customer.orEmpty().name.plain())));
    // Method and amount come from what was sent with the payment, not from the server's detail, so
    // both rows depend on paidWith.
    if (args.paidWith) {
        rows.push_back(WInfoRow("Metode Pembayaran", args.paidWith->method));
        rows.push_back(WInfoRow("Dibayar", Formatter::currency(args.paidWith->amount)));
    }
    const auto items = detail.items.orEmpty();
    // The gap sets the items apart from the rows above, and without items it would only be loose
    // space.
    if (!items.empty())
        rows.push_back(space(8));
    for (const SaleItemModel& item : items) {
        // An item without a quantity shows "-" in its place, as in "Kopi x-", so that it is not
        // mistaken for zero.
        const auto qty = item.qty.orEmpty().qty.plain();
        rows.push_back(WInfoRow(itemLabel(orDash(item.productName.plain()).trimmed(), qty ? Formatter::qty(*qty) : "-"),
                                Formatter::currency(item.price.orEmpty().subtotal.plain())));
    }
    return rows;
}

// The counterpart of onlineRows() for a stored receipt. It has one row for each payment, and its
// item labels carry the unit.
Children offlineRows(const EnReceiptData& receipt)
{
    Children rows{WInfoRow("No. offline", receipt.number), WInfoRow("Pelanggan", orDash(receipt.customer))};
    for (const EnReceiptPayment& payment : receipt.payments)
        rows.push_back(WInfoRow(payment.name, Formatter::currency(payment.amount)));
    if (!receipt.items.empty())
        rows.push_back(space(8));
    for (const EnReceiptItem& item : receipt.items)
        rows.push_back(
            WInfoRow(itemLabel(item.name, Formatter::qty(item.qty), item.unit), Formatter::currency(item.subtotal)));
    return rows;
}

} // namespace

QWidget* VPosCashierSuccess::build()
{
    const auto c = putOnce<CPosCashierSuccess>();
    // A reference into the controller, valid during build() because c holds it. The handlers below
    // capture c and not args, which would be gone by the time of a tap.
    const PosSuccessArgs& args = c->args;
    const bool isOffline = args.offlineRow.has_value();
    // The receipt is asked for only when there is an offline row; otherwise an empty one stands in
    // and is not shown.
    const EnReceiptData offlineReceipt = isOffline ? c->receipt() : EnReceiptData();
    const SaleDetailResponseModel detail = args.result.detail.value_or(SaleDetailResponseModel());

    // Total and change must come from the same source as the rows below, or the panel could
    // contradict itself.
    const QString total = isOffline ? Formatter::currency(offlineReceipt.total)
                                    : Formatter::currency(detail.details.orEmpty().finalTotal.plain());
    const QString change =
        isOffline ? Formatter::currency(offlineReceipt.change) : Formatter::currency(detail.change.plain());

    auto* summary = WPanel(
        {.padding = 24},
        column({.gap = 12}, {aligned(Qt::AlignHCenter, WRoundBadge(icons::check, WTone::success)),
                             named("success.total",
                                   text(total, {.size = 30, .weight = 800, .align = Qt::AlignHCenter, .fit = true})),
                             text(args.result.message.value_or("Transaksi Berhasil"),
                                  {.color = colors::muted, .align = Qt::AlignHCenter}),
                             aligned(Qt::AlignHCenter, named("success.change", changePill(change))),
                             isOffline ? offlineNote() : nullptr, padded({0, 4}, divider()),
                             text("Rincian Transaksi", {.size = 15, .weight = 700}),
                             column({}, isOffline ? offlineRows(offlineReceipt) : onlineRows(args))}));

    // canPrint() is called once, here, so the button does not follow a later change, while its
    // loading state follows printStatus.
    auto* print = outlinedButton({.id = "success.print",
                                  .label = "Cetak Struk",
                                  .icon = icons::print.outlined(),
                                  .onTap = [c] { spawn(c->printReceipt()); },
                                  .enabled = c->canPrint(),
                                  .loading = whileLoading(c->printStatus)});
    // Takes the focus when the page opens, so the next sale can be started from the keyboard.
    auto* next = autofocus(filledButton(
        {.id = "success.next", .label = "Transaksi Baru", .onTap = [] { PosCashierRoute::backToCashier(); }}));
    return page({}, scrollView({.padding = 24}, maxWidth(contentWidth, column({.gap = 12}, {summary, print, next}))));
}

} // namespace dg
