/*
 * Adds up one shift's sales from the store's ledger. Cash in hand starts from the opening cash,
 * plus cash in, less expenses, and grows with each cash payment.
 */
#include "sandbox/state/shift_totals.h"

#include "sandbox/state/store.h"

namespace dg::sandbox {
namespace {

void tally(std::vector<ShiftTotals::Line>& lines, const ShiftTotals::Line& line)
{
    // Lines merge by name and unit alone; the category stays that of the first.
    const auto same = std::ranges::find_if(
        lines, [&](const auto& other) { return other.name == line.name && other.unit == line.unit; });
    if (same == lines.end())
        return lines.push_back(line);
    same->qty += line.qty;
    same->subtotal += line.subtotal;
}

} // namespace

ShiftTotals::ShiftTotals(const Store& store, const Shift& shift)
    : cashInHand(shift.openingCash + shift.cashIn - shift.expenses)
{
    for (const Sale& sale : store.ledger.sales) {
        if (sale.shiftId == shift.id)
            add(sale);
    }
}

void ShiftTotals::add(const Sale& sale)
{
    for (const SaleLine& line : sale.lines)
        tally(sale.voided ? returns : products,
              {line.name, line.category.name, line.unit.name, line.qty, line.subtotal});
    // Leaves before any money is counted, so a voided sale does not touch the cash in hand.
    if (sale.voided) {
        returned += sale.total;
        return;
    }
    sales += sale.subtotal;
    discount += sale.discount + sale.automatic + sale.voucher;
    tax += sale.tax;
    service += sale.service;
    additional += sale.additional;
    shipping += sale.shipping;
    paymentFee += sale.paymentFee;

    Decimal owed = sale.total;
    for (const Payment& payment : sale.payments) {
        // Leaves out the change: for a total of 45,000, a payment of 20,000 followed by 30,000 in
        // cash keeps 20,000 and 25,000.
        const Decimal kept = std::min(payment.amount, owed);
        owed -= kept;
        received += kept;
        if (payment.method.isCash())
            cashInHand += kept;
        tally(payments, {.name = payment.method.name, .qty = 1, .subtotal = kept});
    }
}

} // namespace dg::sandbox
