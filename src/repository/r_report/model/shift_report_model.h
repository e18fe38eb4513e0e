/*
 * Describes shifts in two shapes: short rows in a paged list, and one shift in detail with its
 * summary and lines. Both share ShiftTimeModel and name their store and user with RefModel.
 * `getShifts` yields the first shape and `getShiftDetail` the second.
 */
#pragma once

#include "base/record.h"
#include "repository/r_report/model/analytics_model.h"

namespace dg {

/// `close` is empty or missing while the shift runs.
struct ShiftTimeModel {
    // All four values are text, unlike the QDateTime of the sales, so they need parsing before
    // they are compared or reckoned with.
    Field<"date", QString> date;
    Field<"date_close", QString> dateClose;
    Field<"open", QString> open;
    Field<"close", QString> close;
    DG_RECORD(ShiftTimeModel);
};

// `open` and `close` are amounts here, while the same names in ShiftTimeModel are times.
struct ShiftAmountModel {
    Field<"open", Number> open;
    Field<"close", Number> close;
    Field<"other", Number> other;
    DG_RECORD(ShiftAmountModel);
};

/// `balance` tells whether the closing count matched, `selisih` by how much it did not.
struct ShiftPaymentModel {
    Field<"in_hand", Number> inHand;
    Field<"payment", Number> payment;
    // A flag, not an amount, though the fields around it are numbers.
    Field<"balance", bool> balance;
    Field<"selisih", Number> selisih;
    DG_RECORD(ShiftPaymentModel);
};

// Has no summary and no product lines; the `id` is what `getShiftDetail` asks with.
struct ShiftReportModel {
    LooseField<"id", QString> id;
    Field<"status", QString> status;
    Field<"store", RefModel> store;
    Field<"user", RefModel> user;
    Field<"time", ShiftTimeModel> time;
    Field<"amount", ShiftAmountModel> amount;
    Field<"payment", ShiftPaymentModel> payment;
    DG_RECORD(ShiftReportModel);
};

struct ShiftReportResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"shifts", std::vector<ShiftReportModel>> shifts;
    DG_RECORD(ShiftReportResponseModel);
};

/// `payment` is the payment fees, `pay` the shift's total.
struct ShiftReportSummaryModel {
    Field<"opening", Number> opening;
    Field<"in_hand", Number> inHand;
    Field<"sales", Number> sales;
    Field<"discount", Number> discount;
    // The key is a C++ keyword, so the member has to bear another name.
    Field<"return", Number> returned;
    Field<"tax", Number> tax;
    Field<"service", Number> service;
    Field<"addcost", Number> addcost;
    Field<"shipping", Number> shipping;
    Field<"payment", Number> payment;
    Field<"expense", Number> expense;
    // The key is spelled `cash_int` and must match the answer letter for letter.
    Field<"cash_int", Number> cashInt;
    Field<"pay", Number> pay;
    DG_RECORD(ShiftReportSummaryModel);
};

/// A product or a payment method.
struct ShiftReportLineModel {
    // One shape serves the three lists of the detail, so a line's kind is known from the list that
    // holds it.
    Field<"name", QString> name;
    Field<"category", QString> category;
    Field<"unit", QString> unit;
    Field<"image", QString> image;
    Field<"icon", QString> icon;
    Field<"qty", Number> qty;
    Field<"subtotal", Number> subtotal;
    DG_RECORD(ShiftReportLineModel);
};

// Has no `id`, unlike ShiftReportModel: a caller that needs it later must keep the one it asked
// with. `getShiftDetail` can also hand out a default-built record, so readers must cope with
// fields that were never set.
struct ShiftReportDetailModel {
    Field<"status", QString> status;
    Field<"store", RefModel> store;
    Field<"user", RefModel> user;
    Field<"time", ShiftTimeModel> time;
    Field<"summary", ShiftReportSummaryModel> summary;
    Field<"products", std::vector<ShiftReportLineModel>> products;
    Field<"returns", std::vector<ShiftReportLineModel>> returns;
    Field<"payments", std::vector<ShiftReportLineModel>> payments;
    DG_RECORD(ShiftReportDetailModel);
};

} // namespace dg
