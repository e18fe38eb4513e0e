/*
 * Defines the JSON mapping of the finance records and the text of a finance type.
 */
#include "repository/r_finance/model/finance_model.h"

#include "base/record_mapping.h"

namespace dg {

// The texts follow the order of the enumerators, so both lists must change together.
template <>
struct JsonCodec<FinanceType> : EnumCodec<FinanceType::expense, "cash_int", "expense"> {};

DG_DEFINE_RECORD(FinanceCategoryModel);
DG_DEFINE_RECORD(FinanceCategoryResponseModel);
DG_DEFINE_RECORD(FinancePaymentModel);
DG_DEFINE_RECORD(FinanceModel);
DG_DEFINE_RECORD(FinanceListResponseModel);

QString wireValue(FinanceType type)
{
    return asText(JsonCodec<FinanceType>::write(type));
}

} // namespace dg
