/*
 * Describes the answer about a cashier's shift: a flag that tells whether one is open, and a
 * detail with its times, cash figures, totals and lists. The four lists share a single line type,
 * whether their entries are products or payment methods.
 */
#pragma once

#include "base/record.h"

#include <QDateTime>

namespace dg {

/// A product that was sold or refunded, or a payment method.
struct ShiftLineModel {
    Field<"name", QString> name;
    Field<"category", QString> category;
    Field<"qty", Number> qty;
    Field<"unit", QString> unit;
    Field<"subtotal", Number> subtotal;
    Field<"image", QString> image;
    DG_RECORD(ShiftLineModel);
};

// Watch the near-identical names: `products_sale` and `returns_sale` are single numbers, while
// `product_sales` and `return_sales` are lists of lines.
struct ShiftsSummaryDetailModel {
    Field<"id", QString> id;
    Field<"open", QDateTime> open;
    Field<"close", QDateTime> close;
    Field<"user_name", QString> userName;
    Field<"opening_shift", Number> openingShift; // the opening cash
    Field<"cash_in_hand", Number> cashInHand;    // what should be in the drawer now
    // The key is spelled "cash_int" and must stay so, because the text in the template argument is
    // what is matched in the JSON.
    Field<"cash_int", Number> cashInt;
    Field<"products_sale", Number> productsSale;
    Field<"discount_sale", Number> discountSale;
    Field<"returns_sale", Number> returnsSale;
    Field<"tax_total", Number> taxTotal;
    Field<"service_fee", Number> serviceFee;
    Field<"additional_cost", Number> additionalCost;
    Field<"shipping_cost", Number> shippingCost;
    Field<"payment_cost", Number> paymentCost;
    Field<"expenses", Number> expenses;
    Field<"total_payment", Number> totalPayment;
    Field<"product_sales", std::vector<ShiftLineModel>> productSales;
    Field<"return_sales", std::vector<ShiftLineModel>> returnSales;
    Field<"payment_sales", std::vector<ShiftLineModel>> paymentSales;
    Field<"payment_out", std::vector<ShiftLineModel>> paymentOut;
    DG_RECORD(ShiftsSummaryDetailModel);
};

struct ShiftsSummaryResponseModel {
    Field<"status", bool> status; // a shift is open
    Field<"detail", ShiftsSummaryDetailModel> detail;
    DG_RECORD(ShiftsSummaryResponseModel);
};

} // namespace dg
