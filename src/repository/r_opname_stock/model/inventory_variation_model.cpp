/*
 * Defines the JSON mapping of the two records that the header declares with DG_RECORD.
 */
#include "repository/r_opname_stock/model/inventory_variation_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(InventoryVariationModel);
DG_DEFINE_RECORD(InventoryVariationResponseModel);

} // namespace dg
