/*
 * Keeps one store's sales, shifts and stock in memory: recording a sale numbers it, ties it to the
 * open shift and lowers the stock, and voiding puts the same quantities back. The past is made up
 * on the first call of sales or shifts; recording and looking up work on the ledger directly and
 * do not set it off.
 */
#include "sandbox/state/store.h"

#include "sandbox/seed/history.h"

namespace dg::sandbox {

std::deque<Sale>& Store::sales()
{
    // The mark is cleared before the past is made up, so a call back into this method finds
    // nothing left to do.
    if (const auto until = std::exchange(ledger.pastUntil, std::nullopt))
        makeUpPast(*this, *until);
    return ledger.sales;
}

std::deque<Shift>& Store::shifts()
{
    sales();
    return ledger.shifts;
}

Shift* Store::openShift()
{
    return ledger.shifts.empty() || ledger.shifts.back().closed ? nullptr : &ledger.shifts.back();
}

Sale* Store::saleWithKey(const QString& key)
{
    const auto found = std::ranges::find(ledger.sales, key, &Sale::key);
    return key.isEmpty() || found == ledger.sales.end() ? nullptr : &*found;
}

Sale& Store::record(Sale sale)
{
    numberSale(sale, *this, ++ledger.lastNumber);
    if (const Shift* shift = openShift(); shift && sale.shiftId.isEmpty())
        sale.shiftId = shift->id;
    for (const SaleLine& line : sale.lines)
        changeStock(line.variationId, -line.baseQty());
    return ledger.sales.emplace_back(std::move(sale));
}

void Store::voidSale(Sale& sale)
{
    // A second void returns here, or the goods would go back twice.
    if (std::exchange(sale.voided, true))
        return;
    for (const SaleLine& line : sale.lines)
        changeStock(line.variationId, line.baseQty());
}

void Store::changeStock(const QString& variationId, const Decimal& change)
{
    if (Variation* variation = findById(catalog.variations, variationId); variation && variation->stocked) {
        variation->stock += change;
        ++catalog.stockCursor;
    }
}

void numberSale(Sale& sale, const Store& store, int serial)
{
    // The first recorded sale has serial 101, which on 5 March 2024 gives "240305-0101".
    const QString dayAndSerial =
        sale.time.toLocalTime().toString("yyMMdd-") + QString::number(serial).rightJustified(4, u'0');
    sale.id = store.id + "-sale-" + dayAndSerial;
    sale.number = "INV-" + dayAndSerial;
}

} // namespace dg::sandbox
