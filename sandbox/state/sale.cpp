/*
 * Builds sale lines at catalogue prices and adds up payments.
 */
#include "sandbox/state/sale.h"

namespace dg::sandbox {

SaleLine SaleLine::of(const Variation& variation, const Decimal& qty, const QString& unitId)
{
    SaleLine line{.variationId = variation.id,
                  .productId = variation.productId,
                  .name = variation.fullName(),
                  .category = variation.category,
                  .unit = variation.unit(unitId),
                  .qty = qty,
                  .cost = variation.cost};
    // A unit's own price also counts per base unit: a box of 12 at 900 costs 10,800, even where
    // the variation's price is 1,000.
    line.price = line.unit.price.sign() > 0 ? line.unit.price : variation.price;
    line.subtotal = (line.price * line.baseQty()).rounded();
    return line;
}

Decimal Sale::paid() const
{
    Decimal sum;
    for (const Payment& payment : payments)
        sum += payment.amount;
    return sum;
}

} // namespace dg::sandbox
