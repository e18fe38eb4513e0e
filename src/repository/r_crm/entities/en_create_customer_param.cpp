/*
 * Defines the JSON mapping of the new-customer request, including the text for each gender.
 */
#include "repository/r_crm/entities/en_create_customer_param.h"

#include "base/record_mapping.h"

namespace dg {

template <>
struct JsonCodec<CustomerGender> : EnumCodec<CustomerGender::pria, "pria", "wanita"> {};

DG_DEFINE_RECORD(EnCreateCustomerParam);

} // namespace dg
