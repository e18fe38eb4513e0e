#pragma once

#include "base/record.h"

namespace dg {

struct ProductPriceModel {
    LooseField<"range", QString> range; // one amount, or the lowest and the highest with a dash between
    DG_RECORD(ProductPriceModel);
};

/// Of one base unit.
struct VariationPriceModel {
    Field<"taxrate_option", bool> taxrateOption; // the tax comes on top of the selling price
    Field<"sell", Number> sell;
    Field<"tax", Number> tax;
    Field<"grocery", Number> grocery;
    DG_RECORD(VariationPriceModel);
};

struct VariationStockModel {
    Field<"qty", Number> qty; // in base units
    Field<"type", bool> type; // the stock is tracked
    DG_RECORD(VariationStockModel);
};

struct VariationSubunitModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"code", QString> code;
    Field<"value", Number> value; // base units in one of this unit, 1 when missing
    Field<"price", Number> price;
    Field<"subunits", std::vector<VariationSubunitModel>> subunits;
    DG_RECORD(VariationSubunitModel);
};

/// The default sale unit, with every unit that the variation is sold in.
struct VariationUnitModel {
    Field<"type", bool> type;
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"subunits", std::vector<VariationSubunitModel>> subunits;
    DG_RECORD(VariationUnitModel);
};

struct ProductVariationsModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"barcode", QString> barcode;
    Field<"price", VariationPriceModel> price;
    Field<"stock", VariationStockModel> stock;
    Field<"unit", VariationUnitModel> unit;
    DG_RECORD(ProductVariationsModel);
};

struct ProductModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"sku", QString> sku;
    Field<"price", ProductPriceModel> price;
    Field<"image", QString> image;
    Field<"stock", Number> stock;
    Field<"variant", Number> variant; // the number of variations
    Field<"variations", std::vector<ProductVariationsModel>> variations;
    DG_RECORD(ProductModel);
};

struct ProductResponseModel {
    Field<"products", std::vector<ProductModel>> products;
    Field<"totalRows", Number> totalRows;
    DG_RECORD(ProductResponseModel);
};

} // namespace dg
