/*
 * Draws one sale as a card with its number, date, customer, status and total. The pill takes its
 * text and its colour from the same two statuses, through saleStatusLabel and saleStatusTone.
 */
#include "feature/shared/w_sale_card.h"

#include "core/utils/formatter.h"
#include "core/widget/w_ui.h"

namespace dg {

using namespace ui;

WTone saleStatusTone(const std::optional<QString>& paymentStatus, const std::optional<QString>& status)
{
    // Tested first, so that a sale paid and later voided shows as danger, not success.
    if (status == "void")
        return WTone::danger;
    if (paymentStatus == "paid")
        return WTone::success;
    return paymentStatus == "due" ? WTone::warning : WTone::neutral;
}

QWidget* WSaleCard(const SaleListItemModel& sale, Action onTap)
{
    // A sale without a payment has no payment status, and its pill is neutral unless it is void.
    const std::optional<QString> paymentStatus = sale.payment ? sale.payment->status.plain() : std::nullopt;
    const QString customer = sale.customer ? sale.customer->name.value_or(QString()) : QString();
    // A missing and an empty customer name both read "Umum".
    const QString when = Formatter::dateTime(sale.date) + " · " + (customer.isEmpty() ? "Umum" : customer);
    auto* head = row({.gap = 12},
                     {WIconBadge(icons::shoppingBag.outlined(), WTone::primary, 38),
                      expanded(column({.gap = 2}, {text(orDash(sale.refNo), {.size = 15, .weight = 700, .maxLines = 1}),
                                                   caption(when, 1)})),
                      WPill(saleStatusLabel(paymentStatus, sale.status), saleStatusTone(paymentStatus, sale.status))});
    auto* foot =
        row({.gap = 12},
            {expanded(text("Total Belanja", {.size = 13, .color = colors::muted})),
             text(Formatter::currency(sale.total), {.size = 15, .weight = 700, .strikeOut = sale.status == "void"})});
    // A number of "A7" gives the id "sale.A7".
    return WPanel({.id = "sale." + sale.refNo.value_or(QString()), .padding = {14, 12}, .onTap = onTap},
                  // A grid tile is taller than this; the slack goes above and below alike.
                  column({.gap = 10, .justify = Justify::center}, {head, divider(), foot}));
}

} // namespace dg
