/*
 * Reads single fields out of a variation's stored JSON and combines them into the model for the
 * cashier. Nothing is kept between calls: each accessor searches the JSON again, and units()
 * builds a new list each time. The available quantity is not part of this JSON, so the caller of
 * toModel() supplies it.
 */
#include "core/offline/cached_variation.h"

#include "core/api/api.h"
#include "core/offline/pricing/offline_pricing.h"

namespace dg {

CachedUnit CachedUnit::fromJson(const Json& json)
{
    // Without a value the unit counts as one base unit; without a price it costs 0.
    return {.id = textOf(json, "id"),
            .name = textOf(json, "name"),
            .value = ifNumber(member(json, "value")).value_or(1),
            .price = ifNumber(member(json, "price")).value_or(0)};
}

QString CachedVariation::fullName() const
{
    const QString own = variationName().value_or(QString());
    // A variation named "-" counts as having no name: "Tea" with "-" stays "Tea", while "Tea" with
    // "Large" becomes "Tea Large".
    return own.isEmpty() || own == u"-" ? productName() : productName() + u' ' + own;
}

std::optional<QString> CachedVariation::barcode() const
{
    return unlessEmpty(ifText(member(json, "barcode")));
}

std::optional<QString> CachedVariation::defaultUnitId() const
{
    const auto saleUnit = unlessEmpty(ifText(member(json, "sale_unit_id")));
    // The sale unit goes before the base unit, and an empty sale_unit_id counts as absent.
    return saleUnit ? saleUnit : unlessEmpty(ifText(member(json, "unit_id")));
}

std::vector<CachedUnit> CachedVariation::units() const
{
    std::vector<CachedUnit> list;
    for (const Json& entry : objectsOf(member(json, "units")))
        list.push_back(CachedUnit::fromJson(entry));
    return list;
}

std::optional<CachedUnit> CachedVariation::unit(const std::optional<QString>& unitId) const
{
    for (const Json& entry : objectsOf(member(json, "units"))) {
        // Without a unitId no entry matches, not even one whose id is empty. Of several entries
        // with the same id the first is taken.
        if (textOf(entry, "id") == unitId)
            return CachedUnit::fromJson(entry);
    }
    return std::nullopt;
}

ProductVariationsModel CachedVariation::toModel(const Decimal& available) const
{
    std::vector<VariationSubunitModel> subunits;
    for (const CachedUnit& entry : units())
        subunits.push_back({.id = entry.id, .name = entry.name, .value = entry.value, .price = entry.price});
    const auto unitId = defaultUnitId();
    const auto defaultUnit = unit(unitId);
    // An amount, not a rate: a rate of 10 on a price of 20000 gives 2000. It is left at the
    // default for prices that are not tax-exclusive.
    const Number tax = taxExclusive()
                           ? Number(OfflinePricing::percentOf(taxRate().toDecimal(), sell().toDecimal()).toDouble())
                           : Number();

    // Braced initialisers run in order, so the size of subunits is read for the unit's type before
    // the last initialiser moves the list away; that order must stay. The unit's name is empty
    // when its id is not in the list, though the id is still passed on.
    return {.id = id(),
            .name = variationName(),
            .barcode = barcode(),
            .price = VariationPriceModel{.taxrateOption = taxExclusive(), .sell = sell(), .tax = tax},
            .stock = VariationStockModel{.qty = Number(available), .type = stocked()},
            .unit = VariationUnitModel{.type = subunits.size() > 1,
                                       .id = unitId,
                                       .name = defaultUnit ? std::optional(defaultUnit->name) : std::nullopt,
                                       .subunits = std::move(subunits)}};
}

} // namespace dg
