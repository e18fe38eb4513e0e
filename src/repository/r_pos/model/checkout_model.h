/*
 * Describes the service's answers for the choices at checkout: payment methods, customers,
 * discounts, vouchers and point exchanges. The response records wrap the lists or the single
 * voucher, and the records inside them carry the ids that a later request can refer to. A field
 * may be without a value, so readers must test it or choose a default.
 */
#pragma once

#include "base/record.h"

namespace dg {

// The amount alone does not mean that a fee applies: with amount 2500 and service false, none is
// charged.
struct PosPaymentModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"amount", Number> amount; // the fee
    Field<"service", bool> service; // the fee is charged
    Field<"status", bool> status;   // active, unless this is false
    DG_RECORD(PosPaymentModel);
};

struct PosPaymentResponseModel {
    Field<"payments", std::vector<PosPaymentModel>> payments;
    DG_RECORD(PosPaymentResponseModel);
};

struct CustomerModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"phone", QString> phone;
    Field<"is_default", bool> isDefault;
    Field<"point", Number> point;
    Field<"level_id", QString> levelId;
    Field<"level_name", QString> levelName;
    DG_RECORD(CustomerModel);
};

struct CustomersResponseModel {
    Field<"customers", std::vector<CustomerModel>> customers;
    // Stands apart from the list, which may hold fewer customers than this.
    Field<"totalRows", Number> totalRows;
    DG_RECORD(CustomersResponseModel);
};

struct ManualDiscountModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"type", QString> type;
    // A percentage when isPercent() holds, so 10 must not be shown as money before the type is
    // checked.
    Field<"discount_amount", Number> discountAmount;
    DG_RECORD(ManualDiscountModel);

    // Compares with the service's own spelling, which has to match exactly. A missing type reads
    // as an empty text and so is not a percentage.
    bool isPercent() const { return type.orEmpty() == "percentase"; }
};

struct DiscountsResponseModel {
    Field<"discounts", std::vector<ManualDiscountModel>> discounts;
    DG_RECORD(DiscountsResponseModel);
};

struct VoucherModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"type", QString> type;
    // To be read together with type, as for a manual discount.
    Field<"amount", Number> amount;
    DG_RECORD(VoucherModel);
};

struct VoucherResponseModel {
    // The outcome and its message are separate from the voucher, so check this before using the
    // voucher.
    Field<"status", bool> status;
    Field<"message", QString> message;
    Field<"voucher", VoucherModel> voucher;
    DG_RECORD(VoucherResponseModel);
};

struct ExchangeProductModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    DG_RECORD(ExchangeProductModel);
};

/// Something that a customer can take for points.
struct ExchangeItemModel {
    Field<"id", QString> id;
    Field<"type", QString> type;
    Field<"custom_name", QString> customName;
    Field<"description", QString> description;
    // The price in points, whereas amountDiscount is the discount.
    Field<"point_exchange", Number> pointExchange;
    Field<"amount_discount", Number> amountDiscount;
    // Holds an object with an id and a name, not a bare id, in spite of its key.
    Field<"product_id", ExchangeProductModel> productId;
    DG_RECORD(ExchangeItemModel);
};

struct ExchangeResponseModel {
    Field<"exchanges", std::vector<ExchangeItemModel>> exchanges;
    DG_RECORD(ExchangeResponseModel);
};

// Stands alone: unlike the lists above, it has no response record here.
struct PrinterDetailModel {
    Field<"id", QString> id;
    Field<"url", QString> url;
    Field<"name", QString> name;
    DG_RECORD(PrinterDetailModel);
};

} // namespace dg
