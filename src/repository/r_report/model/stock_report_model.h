/*
 * Describes a page of the stock list. A row joins product, variation, category and unit records of
 * the point of sale with a stock figure of its own.
 */
#pragma once

#include "base/record.h"
#include "repository/r_pos/model/product_model.h"
#include "repository/r_pos/model/search_model.h"

namespace dg {

// An object around a single number: a row's figure is read as `stock` within `stock`.
struct StockReportStockModel {
    Field<"stock", Number> stock;
    DG_RECORD(StockReportStockModel);
};

struct StockReportModel {
    Field<"full_name", QString> fullName;
    Field<"product", ProductModel> product;
    Field<"variation", VariationSubunitModel> variation;
    Field<"category", CategoriesModel> category;
    Field<"stock", StockReportStockModel> stock;
    Field<"first_unit", VariationUnitModel> firstUnit;
    DG_RECORD(StockReportModel);
};

struct ListStockResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"stocks", std::vector<StockReportModel>> stocks;
    DG_RECORD(ListStockResponseModel);
};

} // namespace dg
