/*
 * Describes a page of sales with a row count, and declares the label for a sale's state. The rows
 * reuse NamedModel from the sale detail.
 */
#pragma once

#include "base/record.h"
#include "repository/r_report/model/sale_detail_model.h"

namespace dg {

struct SalePaymentSummaryModel {
    Field<"paid", Number> paid;
    Field<"due", Number> due;
    Field<"status", QString> status;
    DG_RECORD(SalePaymentSummaryModel);
};

// Carries no items; the `id` leads to them through `getSaleDetail`.
struct SaleListItemModel {
    LooseField<"id", QString> id;
    Field<"ref_no", QString> refNo;
    Field<"status", QString> status;
    Field<"total", Number> total;
    Field<"date", QDateTime> date;
    Field<"payment", SalePaymentSummaryModel> payment;
    Field<"customer", NamedModel> customer;
    Field<"created", NamedModel> created;
    DG_RECORD(SaleListItemModel);
};

struct SaleListResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"transactions", std::vector<SaleListItemModel>> transactions;
    DG_RECORD(SaleListResponseModel);
};

// Both parameters have the same type, so swapped arguments still compile: pass `payment.status`
// first, then the sale's own `status`.
QString saleStatusLabel(const std::optional<QString>& paymentStatus, const std::optional<QString>& status);

} // namespace dg
