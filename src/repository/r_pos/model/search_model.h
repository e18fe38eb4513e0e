/*
 * Holds the answers to the category, suggestion and barcode lookups. A scan gives one flat record
 * that mixes a variation with hints of its product, so toVariation and toProduct separate the two
 * into the models of the product list.
 */
#pragma once

#include "repository/r_pos/model/product_model.h"

namespace dg {

struct CategoriesModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    DG_RECORD(CategoriesModel);
};

struct CategoriesResponseModel {
    Field<"categories", std::vector<CategoriesModel>> categories;
    DG_RECORD(CategoriesResponseModel);
};

struct SuggestionModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    DG_RECORD(SuggestionModel);
};

struct SuggestionResponseModel {
    // The matches themselves arrive under the key "query".
    Field<"query", std::vector<SuggestionModel>> query;
    Field<"totalRows", Number> totalRows;
    DG_RECORD(SuggestionResponseModel);
};

/// The variation that a barcode belongs to.
struct ScanBarcodeModel {
    // This is the variation's id; the product's own is `product_id`.
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"full_name", QString> fullName;
    Field<"product_id", QString> productId;
    Field<"barcode", QString> barcode;
    Field<"price", VariationPriceModel> price;
    Field<"stock", VariationStockModel> stock;
    Field<"unit", VariationUnitModel> unit;
    DG_RECORD(ScanBarcodeModel);

    ProductVariationsModel toVariation() const;
    // Carries an id and a name only, so don't read price, stock or variations from it.
    ProductModel toProduct() const;
};

struct ScanBarcodeResponseModel {
    Field<"detail", ScanBarcodeModel> detail;
    DG_RECORD(ScanBarcodeResponseModel);
};

} // namespace dg
