/*
 * Describes the variations that can be counted, as the service lists them, and the answer that
 * wraps them; EnOpnameItem::fromVariation turns one into a line.
 */
#pragma once

#include "base/record.h"
#include "repository/r_pos/model/product_model.h"

namespace dg {

struct InventoryVariationModel {
    LooseField<"id", QString> id;
    LooseField<"product_id", QString> productId;
    Field<"barcode", QString> barcode;
    Field<"name", QString> name;
    Field<"sku", QString> sku;
    // In stock units, whatever unit the count is later shown in.
    Field<"stock", Number> stock;
    Field<"unit_name", QString> unitName;
    // Compared with the ids in units to find the unit that a count starts in.
    Field<"unit", QString> unit;
    Field<"units", std::vector<VariationSubunitModel>> units;
    DG_RECORD(InventoryVariationModel);
};

struct InventoryVariationResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"variations", std::vector<InventoryVariationModel>> variations;
    DG_RECORD(InventoryVariationResponseModel);
};

} // namespace dg
