/*
 * Builds and changes the lines of a stock take and writes them for posting. fromVariation picks a
 * unit and converts the stock into it, copyWith makes a changed line and leaves the old one as it
 * was, and toJson reports the count with its difference from the stock. Throughout, qty times the
 * unit's size plus rest is the count in stock units.
 */
#include "repository/r_opname_stock/entities/en_opname_item.h"

#include "base/json.h"

namespace dg {
namespace {

constexpr int shownDigits = 3;

// How many stock units one unit holds. No unit, or a unit without a value, counts as 1.
Decimal sizeOf(const std::optional<VariationSubunitModel>& unit)
{
    return unit && unit->value ? unit->value->toDecimal() : Decimal(1);
}

// Prefers a unit of size 1, in which the stock needs no rounding. If the variation names a box of
// 12 and the list also has a piece, the piece is taken. The named unit, or the first one if the
// name is not found, is kept only when its size is 1 or no unit has size 1.
std::optional<VariationSubunitModel> startingUnit(const InventoryVariationModel& variation)
{
    const auto& units = variation.units.orEmpty();
    if (units.empty())
        return std::nullopt;
    const auto named =
        std::ranges::find_if(units, [&](const auto& unit) { return unit.id.plain() == variation.unit.plain(); });
    const VariationSubunitModel& first = named == units.end() ? units.front() : *named;
    const auto single = std::ranges::find_if(units, [](const auto& unit) { return sizeOf(unit) == 1; });
    return sizeOf(first) == 1 || single == units.end() ? first : *single;
}

} // namespace

EnOpnameItem EnOpnameItem::fromVariation(const InventoryVariationModel& variation)
{
    const Decimal stock = variation.stock.orEmpty().toDecimal();
    const auto unit = startingUnit(variation);
    const Decimal size = sizeOf(unit);
    // A size of 0 must not divide, so the stock itself is used. In that case rest below becomes
    // the whole stock, and counted() still gives the stock.
    const Decimal qty = size == 1 || size.isZero() ? stock : stock.dividedBy(size, shownDigits);
    // With 25 in stock and boxes of 12, qty is 2.083, which covers 24.996, and rest is 0.004. A
    // fresh line therefore has a difference of exactly 0.
    return {.variationId = variation.id.orEmpty(),
            .productId = variation.productId.orEmpty(),
            .name = variation.name.value_or("-"),
            .quantity = stock,
            .qty = qty,
            .unit = unit,
            .units = variation.units.orEmpty(),
            .rest = stock - qty * size};
}

EnOpnameItem EnOpnameItem::copyWith(const Change& change) const
{
    EnOpnameItem copy = *this;
    // An empty field in the change means no change, so a unit cannot be cleared this way. The
    // number is not converted when just the unit changes: 2 boxes become 2 pieces.
    copy.qty = change.qty.value_or(qty);
    copy.unit = change.unit ? change.unit : unit;
    const Decimal moved = copy.qty - qty;
    // Going from 0.833 to 1.833 boxes of 12 moves by 1 and keeps the rest of 0.004, so counted()
    // is 22, exactly 12 more than 10. Typing 2 instead moves by 1.167 and drops it, giving 24.
    if (copy.unit != unit || moved.rounded() != moved)
        copy.rest = Decimal();
    return copy;
}

Decimal EnOpnameItem::counted() const
{
    return qty * sizeOf(unit) + rest;
}

Json EnOpnameItem::toJson() const
{
    // qty is in the chosen unit, while quantity and hasil_qty are in stock units. The direction is
    // carried by type alone: 10 in stock and 7 counted gives 3 with "min". A line without a
    // difference is sent as 0 with "add".
    return {{"variation_id", variationId},
            {"product_id", productId},
            {"qty", Number(qty)},
            {"unit", unit ? Json(unit->id.plain()) : Json()},
            {"quantity", Number(quantity)},
            {"hasil_qty", Number(difference().abs())},
            {"type", difference().sign() < 0 ? "min" : "add"}};
}

} // namespace dg
