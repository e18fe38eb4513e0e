/*
 * Defines the search records and splits a scanned barcode's flat record into a variation and its
 * product.
 */
#include "repository/r_pos/model/search_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(CategoriesModel);
DG_DEFINE_RECORD(CategoriesResponseModel);
DG_DEFINE_RECORD(SuggestionModel);
DG_DEFINE_RECORD(SuggestionResponseModel);
DG_DEFINE_RECORD(ScanBarcodeModel);
DG_DEFINE_RECORD(ScanBarcodeResponseModel);

ProductVariationsModel ScanBarcodeModel::toVariation() const
{
    return {.id = id, .name = name, .barcode = barcode, .price = price, .stock = stock, .unit = unit};
}

ProductModel ScanBarcodeModel::toProduct() const
{
    // `full_name` is preferred and `name` is the fallback; the product's other fields stay unset.
    return {.id = productId.plain(), .name = fullName ? fullName.plain() : name.plain()};
}

} // namespace dg
