/*
 * Defines the JSON mapping of the customer record and its two answers.
 */
#include "repository/r_crm/model/crm_customer_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(CrmCustomerModel);
DG_DEFINE_RECORD(CrmCustomerListResponseModel);
DG_DEFINE_RECORD(CrmCustomerCreateResponseModel);

} // namespace dg
