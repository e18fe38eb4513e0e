/*
 * Draws an opening balance as a tappable card for lists and its status as a coloured chip. The
 * card places the chip beside the contact's name, and both treat a void record apart from paid and
 * unpaid ones.
 */
#include "feature/opening_balance/widget/w_opening_card.h"

#include "core/widget/kit.h"

namespace dg {

using namespace ui;

QWidget* WOpeningStatusChip(const OpeningBalanceModel& record)
{
    // Void is tested before paid, so a void record stays neutral even if isPaid would also hold.
    if (record.isVoid())
        return WPill(record.statusLabel(), WTone::neutral);
    return WPill(record.statusLabel(), record.isPaid() ? WTone::success : WTone::warning);
}

QWidget* WOpeningCard(const OpeningBalanceModel& record, Action onTap)
{
    auto* name = row({.gap = 12}, {expanded(text(record.contact.name, {.size = 15, .weight = 700, .maxLines = 1})),
                                   WOpeningStatusChip(record)});
    // An absent number goes in as an empty string, and the prefix is added only when there is a
    // value to follow it.
    const QString numbers = dotted({record.refNo.value_or(""), record.oldRef ? "Nota lama " + *record.oldRef : ""});
    const QString dates = dotted(
        {Formatter::dateText(record.date), record.dueDate ? "Jatuh tempo " + Formatter::dateText(record.dueDate) : ""});
    auto* remaining = column(
        {.align = Align::end},
        {text(record.isVoid() ? "Dibatalkan" : "Sisa", {.size = 12, .color = colors::muted}),
         text(record.isVoid() ? "-" : Formatter::currency(record.due), {.size = 16, .weight = 800, .fit = true})});
    auto* amounts = row({.gap = 12, .align = Align::end},
                        {expanded(text("Jumlah " + Formatter::currency(record.amount), {.fit = true})), remaining});
    return WPanel({.id = "opening-card-" + record.id, .padding = {16, 14}, .onTap = std::move(onTap)},
                  column({.gap = 2}, {name, caption(numbers, 1), caption(dates, 1), amounts}));
}

} // namespace dg
