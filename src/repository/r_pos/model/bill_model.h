#pragma once

#include "repository/r_pos/model/checkout_model.h"
#include "repository/r_pos/model/product_model.h"
#include "repository/r_report/model/sale_detail_model.h"

namespace dg {

/// A held order, as the list shows it.
struct BillModel {
    Field<"id", QString> id;
    Field<"date", QDateTime> date;
    Field<"customer", CustomerModel> customer;
    Field<"ref_no", QString> refNo;
    Field<"products", Number> products;
    Field<"subtotal", Number> subtotal;
    Field<"total", Number> total;
    DG_RECORD(BillModel);
};

struct ListOrderResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"transactions", std::vector<BillModel>> transactions;
    DG_RECORD(ListOrderResponseModel);
};

struct BillItemModel {
    Field<"bill", QString> bill; // the id of this line
    Field<"id", QString> id;     // the id of its variation
    Field<"name", QString> name;
    Field<"product_id", QString> productId;
    Field<"qty", Number> qty;
    Field<"price", Number> price;
    Field<"subtotal", Number> subtotal;
    Field<"stock", VariationStockModel> stock;
    Field<"unit", VariationUnitModel> unit; // its id names the unit that the line was held in
    DG_RECORD(BillItemModel);
};

struct BillDetailResponseModel {
    Field<"details", SaleDetailHeaderModel> details;
    Field<"items", std::vector<BillItemModel>> items;
    DG_RECORD(BillDetailResponseModel);
};

} // namespace dg
