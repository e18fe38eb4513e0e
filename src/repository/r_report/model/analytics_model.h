/*
 * Describes the answers of five analytics reports: stock alerts, payments, categories, product
 * trends and top products. Each report has a response type with a row count and a list, and the
 * payment report adds a summary. Products, stores, methods and other named things share RefModel,
 * so a change to it reaches every report but the product trends.
 */
#pragma once

#include "base/record.h"

namespace dg {

/// Any named thing in an analytics answer.
struct RefModel {
    // The ids in this header are all LooseField, unlike those of the product models, which are
    // plain Field; keep that difference when moving a type.
    LooseField<"id", QString> id;
    Field<"name", QString> name;
    Field<"image", QString> image;
    Field<"icon", QString> icon;
    DG_RECORD(RefModel);
};

// Pairs the current stock with the minimum quantity, so both sides of the comparison come from one
// object.
struct StockAlertQtyModel {
    Field<"stock", Number> stock;
    Field<"min_qty", Number> minQty;
    DG_RECORD(StockAlertQtyModel);
};

// `stock` is an object with two numbers here, not a number as it is in ProductModel.
struct StockAlertModel {
    Field<"product", RefModel> product;
    Field<"variation", RefModel> variation;
    Field<"category", RefModel> category;
    Field<"stock", StockAlertQtyModel> stock;
    Field<"store", RefModel> store;
    Field<"first_unit", RefModel> firstUnit;
    DG_RECORD(StockAlertModel);
};

struct StockAlertResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"stocks", std::vector<StockAlertModel>> stocks;
    DG_RECORD(StockAlertResponseModel);
};

struct PaymentReportTransactionModel {
    LooseField<"id", QString> id;
    Field<"ref_no", QString> refNo;
    // Dates in this header are kept as text, so sorting by day or formatting needs a parse first.
    // The shift models use QDateTime instead.
    Field<"date", QString> date;
    DG_RECORD(PaymentReportTransactionModel);
};

// The payment has its own `date`, separate from the one inside `transaction`.
struct PaymentReportModel {
    Field<"amount", Number> amount;
    Field<"note", QString> note;
    Field<"date", QString> date;
    Field<"transaction", PaymentReportTransactionModel> transaction;
    Field<"method", RefModel> method;
    Field<"customer", RefModel> customer;
    Field<"created", RefModel> created;
    DG_RECORD(PaymentReportModel);
};

/// Over all matching payments, not only those of the page.
struct PaymentSummaryModel {
    Field<"total", Number> total;
    Field<"count", Number> count;
    DG_RECORD(PaymentSummaryModel);
};

struct PaymentReportResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"payments", std::vector<PaymentReportModel>> payments;
    // Take the overall sum from here; adding up `payments` covers just the rows in this answer.
    Field<"summary", PaymentSummaryModel> summary;
    DG_RECORD(PaymentReportResponseModel);
};

struct CategoryQtyModel {
    Field<"total", Number> total;
    Field<"sales", Number> sales;
    // The key is "return", a C++ keyword, hence the different member name. The same is done in the
    // other records that have this key.
    Field<"return", Number> returned;
    DG_RECORD(CategoryQtyModel);
};

struct CategorySubtotalModel {
    Field<"sale", Number> sale;
    Field<"return", Number> returned;
    Field<"income", Number> income;
    DG_RECORD(CategorySubtotalModel);
};

// `qty` counts and `subtotal` holds money, each split into sales and returns.
struct CategoryReportModel {
    Field<"category", RefModel> category;
    Field<"qty", CategoryQtyModel> qty;
    Field<"subtotal", CategorySubtotalModel> subtotal;
    DG_RECORD(CategoryReportModel);
};

struct CategoryReportResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"categories", std::vector<CategoryReportModel>> categories;
    DG_RECORD(CategoryReportResponseModel);
};

/// One product in one month. `sell` and `returned` are quantities, `modal` is the cost and `income` the profit.
struct ProductTrendModel {
    LooseField<"id", QString> id;
    Field<"photo", QString> photo;
    Field<"name", QString> name;
    Field<"sell", Number> sell;
    Field<"return", Number> returned;
    Field<"subtotal", Number> subtotal;
    Field<"modal", Number> modal;
    // Not to be confused with `returned`, which is read from "return".
    Field<"return_total", Number> returnTotal;
    Field<"income", Number> income;
    Field<"date", QString> date;
    DG_RECORD(ProductTrendModel);
};

struct ProductTrendResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"trends", std::vector<ProductTrendModel>> trends;
    DG_RECORD(ProductTrendResponseModel);
};

struct TopSellModel {
    // Quantity and price are grouped in their own object, so a top product reaches them through
    // `sell`.
    Field<"qty", Number> qty;
    Field<"price", Number> price;
    DG_RECORD(TopSellModel);
};

struct TopProductModel {
    Field<"product", RefModel> product;
    Field<"variation", RefModel> variation;
    Field<"sell", TopSellModel> sell;
    Field<"store", RefModel> store;
    Field<"first_unit", RefModel> firstUnit;
    DG_RECORD(TopProductModel);
};

// The list is called "products", but its entries are TopProductModel and not the ProductModel of
// the cashier.
struct TopProductResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"products", std::vector<TopProductModel>> products;
    DG_RECORD(TopProductResponseModel);
};

} // namespace dg
