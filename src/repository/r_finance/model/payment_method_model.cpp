/*
 * Defines the JSON mapping of the payment method records.
 */
#include "repository/r_finance/model/payment_method_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(PaymentMethodModel);
DG_DEFINE_RECORD(PaymentMethodResponseModel);

} // namespace dg
