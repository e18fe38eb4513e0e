/*
 * Describes finance entries, their categories and payment methods as the service sends them.
 * FinanceModel nests one category and one payment method, and the list answer wraps a page of
 * entries with a count.
 */
#pragma once

#include "base/record.h"

namespace dg {

enum class FinanceType { cashInt, expense };

// Uses the same codec as the records, so queries and request bodies spell a type as the answers
// do.
QString wireValue(FinanceType type);

struct FinanceCategoryModel {
    LooseField<"id", QString> id;
    Field<"name", QString> name;
    DG_RECORD(FinanceCategoryModel);
};

struct FinanceCategoryResponseModel {
    Field<"categories", std::vector<FinanceCategoryModel>> categories;
    DG_RECORD(FinanceCategoryResponseModel);
};

struct FinancePaymentModel {
    LooseField<"id", QString> id;
    Field<"name", QString> name;
    Field<"created", QString> created;
    DG_RECORD(FinancePaymentModel);
};

// The keys differ from those used to create an entry: here "amount" and "payment_method", there
// "nominal" and "payment_methode". The date stays text and is not parsed.
struct FinanceModel {
    LooseField<"id", QString> id;
    Field<"date", QString> date;
    Field<"ref_no", QString> refNo;
    Field<"type", FinanceType> type;
    Field<"category", FinanceCategoryModel> category;
    Field<"payment_method", FinancePaymentModel> paymentMethod;
    Field<"name", QString> name;
    Field<"amount", Number> amount;
    Field<"shift_register", QString> shiftRegister;
    Field<"detail", QString> detail;
    Field<"createdby", QString> createdBy;
    DG_RECORD(FinanceModel);
};

struct FinanceListResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"data", std::vector<FinanceModel>> data;
    DG_RECORD(FinanceListResponseModel);
};

} // namespace dg
