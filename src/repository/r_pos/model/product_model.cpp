/*
 * Expands the mapping macro once for each product record of the header, with the parts before the
 * models that hold them.
 */
#include "repository/r_pos/model/product_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(ProductPriceModel);
DG_DEFINE_RECORD(VariationPriceModel);
DG_DEFINE_RECORD(VariationStockModel);
DG_DEFINE_RECORD(VariationSubunitModel);
DG_DEFINE_RECORD(VariationUnitModel);
DG_DEFINE_RECORD(ProductVariationsModel);
DG_DEFINE_RECORD(ProductModel);
DG_DEFINE_RECORD(ProductResponseModel);

} // namespace dg
