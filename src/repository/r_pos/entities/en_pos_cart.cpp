/*
 * Saves a cart line as JSON, restores it, and reduces it to what a price request needs. SavedLine
 * is the stored form between the two directions, so a saved line reads back through the same field
 * names.
 */
#include "repository/r_pos/entities/en_pos_cart.h"

#include "base/record_mapping.h"

namespace dg {
namespace {

// Its keys are the format of saved carts; renaming one makes carts saved earlier lose that value.
struct SavedLine {
    Field<"id", QString> id;
    Field<"parent_bill_id", QString> parentBillId;
    Field<"bill_id", QString> billId;
    Field<"qty", Number> qty;
    Field<"product", ProductModel> product;
    Field<"variation", ProductVariationsModel> variation;
    Field<"selected_unit", VariationSubunitModel> selectedUnit;
};

} // namespace

EnPosCart EnPosCart::fromJson(const Json& json)
{
    const auto line = detail::readRecord<SavedLine>(json);
    // These three have no sensible default. A missing qty is taken as 1, and the other fields may
    // stay empty.
    if (!line.id || !line.product || !line.variation)
        throw JsonError("a cart line needs its id, product and variation");
    // Filled by position, so the order must follow the members of EnPosCart.
    return {*line.id,      line.parentBillId, line.billId,      line.qty.value_or(1).toInt(),
            *line.product, *line.variation,   line.selectedUnit};
}

Json EnPosCart::toJson() const
{
    return detail::writeRecord(SavedLine{id, parentBillId, billId, qty, product, variation, selectedUnit});
}

EnPreviewLine EnPosCart::toPreviewLine() const
{
    // The key is the line's id and id is the variation's, so two lines of one variation stay
    // apart.
    return {.key = id,
            .id = variation.id.orEmpty(),
            .productId = product.id.orEmpty(),
            .qty = QString::number(qty),
            .unit = selectedUnit ? selectedUnit->id.plain() : std::nullopt,
            .bill = billId};
}

} // namespace dg
