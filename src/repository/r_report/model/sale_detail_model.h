/*
 * Describes one sale in full as nested records: SaleDetailResponseModel holds the header, the item
 * lines and the payments. Each field ties a JSON key, given as text in the template argument, to a
 * C++ member, so a member can be renamed freely but a key must stay as the service spells it.
 * NamedModel is shared with the sale list.
 */
#pragma once

#include "base/record.h"

#include <QDateTime>

namespace dg {

/// A party of a sale, or a unit.
struct NamedModel {
    LooseField<"id", QString> id;
    Field<"name", QString> name;
    Field<"email", QString> email;
    Field<"phone", QString> phone;
    Field<"address", QString> address;
    DG_RECORD(NamedModel);
};

// Nested one level down: the time of a sale is read as `created_date`, then `full_datetime`.
struct SaleDateModel {
    Field<"full_datetime", QDateTime> fullDatetime;
    DG_RECORD(SaleDateModel);
};

/// A charge or a reduction; `total` is what it came to.
struct SaleAmountModel {
    Field<"total", Number> total;
    Field<"amount", Number> amount;
    Field<"automatic", Number> automatic;
    DG_RECORD(SaleAmountModel);
};

// Charges and reductions come in two shapes: five of them are SaleAmountModel objects, while
// shipping is a bare number like the totals.
struct SaleDetailHeaderModel {
    LooseField<"id", QString> id;
    Field<"customer", NamedModel> customer;
    Field<"store", NamedModel> store;
    Field<"created", NamedModel> created; // the cashier
    Field<"created_date", SaleDateModel> createdDate;
    // The sale list has the key `ref_no` for its reference, so the two records can't share this
    // field.
    Field<"no_ref", QString> noRef;
    Field<"note", QString> note;
    Field<"discount", SaleAmountModel> discount;
    Field<"tax", SaleAmountModel> tax;
    Field<"service", SaleAmountModel> service;
    Field<"additional_cost", SaleAmountModel> additionalCost;
    Field<"voucher", SaleAmountModel> voucher;
    Field<"shipping_cost", Number> shippingCost;
    Field<"finalTotal", Number> finalTotal;
    Field<"subtotal_product", Number> subtotalProduct;
    // Apart from `payment_status`: `saleStatusLabel` takes both, and a `status` of "void" outranks
    // the payment.
    Field<"status", QString> status;
    Field<"payment_status", QString> paymentStatus;
    DG_RECORD(SaleDetailHeaderModel);
};

// Sits under the item's own `qty`, so the count is reached as `qty` within `qty`.
struct SaleItemQtyModel {
    Field<"qty", Number> qty;
    Field<"unit_qty", Number> unitQty;
    DG_RECORD(SaleItemQtyModel);
};

// Sits under the item's `price` in the same way; `subtotal`, `discount` and `tax` are found here,
// not on the item.
struct SaleItemPriceModel {
    Field<"price", Number> price;
    Field<"subtotal", Number> subtotal;
    Field<"discount", Number> discount;
    Field<"tax", Number> tax;
    DG_RECORD(SaleItemPriceModel);
};

struct SaleItemModel {
    LooseField<"id", QString> id;
    Field<"product_name", QString> productName;
    Field<"unit", NamedModel> unit;
    Field<"price", SaleItemPriceModel> price;
    Field<"qty", SaleItemQtyModel> qty;
    DG_RECORD(SaleItemModel);
};

struct SalePaymentModel {
    Field<"payment_name", QString> paymentName;
    Field<"payment_methode", QString> paymentMethode;
    Field<"amount", Number> amount;
    Field<"service", Number> service;
    DG_RECORD(SalePaymentModel);
};

// `change`, the items and the payments stand beside `details`, not inside it.
struct SaleDetailResponseModel {
    Field<"details", SaleDetailHeaderModel> details;
    Field<"change", Number> change;
    Field<"items", std::vector<SaleItemModel>> items;
    Field<"payments", std::vector<SalePaymentModel>> payments;
    DG_RECORD(SaleDetailResponseModel);
};

} // namespace dg
