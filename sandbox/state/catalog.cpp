/*
 * Looks up a variation's unit, with its base unit as the fallback, and derives the categories from
 * the variations themselves.
 */
#include "sandbox/state/catalog.h"

namespace dg::sandbox {

Unit Variation::unit(const QString& unitId) const
{
    for (const QString& wanted : {unitId, baseUnitId}) {
        if (const Unit* found = findById(units, wanted))
            return *found;
    }
    // Neither id is among the units; the value stays 1, so quantities count as base units.
    return {baseUnitId, "Pcs"};
}

std::vector<Named> Catalog::categories() const
{
    std::vector<Named> used;
    for (const Variation& variation : variations) {
        if (!variation.category.id.isEmpty() && !findById(used, variation.category.id))
            used.push_back(variation.category);
    }
    std::ranges::sort(used, std::less(), &Named::name);
    return used;
}

} // namespace dg::sandbox
