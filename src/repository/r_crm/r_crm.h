/*
 * Gives callers a paged, searchable customer list and a way to add a customer, both as tasks that
 * yield the decoded answer.
 */
#pragma once

#include "base/task.h"
#include "repository/r_crm/entities/en_create_customer_param.h"
#include "repository/r_crm/model/crm_customer_model.h"

namespace dg {

/// The store's register of customers.
class RCrm : public Shared {
public:
    virtual Task<CrmCustomerListResponseModel> getCustomers(QString text, int page) = 0;
    virtual Task<CrmCustomerCreateResponseModel> createCustomer(EnCreateCustomerParam param) = 0;
};

} // namespace dg
