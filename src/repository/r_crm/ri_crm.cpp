/*
 * Sends the customer search and the customer creation through the shared Api.
 */
#include "repository/r_crm/ri_crm.h"

#include "core/api/api.h"

namespace dg {

// An empty text passes through unlessEmpty so that it sets no name filter. Each page asks for 10
// rows.
Task<CrmCustomerListResponseModel> RICrm::getCustomers(QString text, int page)
{
    return api_->get<CrmCustomerListResponseModel>("/app/crm/customers",
                                                   {{"name", unlessEmpty(text)}, {"limit", 10}, {"page", page}});
}

Task<CrmCustomerCreateResponseModel> RICrm::createCustomer(EnCreateCustomerParam param)
{
    return api_->post<CrmCustomerCreateResponseModel>("/app/crm/customers/create", param.toJson());
}

} // namespace dg
