/*
 * Declares the RCrm implementation that works over HTTP through a shared Api.
 */
#pragma once

#include "repository/r_crm/r_crm.h"

namespace dg {

class Api;

class RICrm final : public RCrm {
public:
    // The pointer must not be null; both methods dereference it.
    explicit RICrm(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<CrmCustomerListResponseModel> getCustomers(QString text, int page) override;
    Task<CrmCustomerCreateResponseModel> createCustomer(EnCreateCustomerParam param) override;

private:
    std::shared_ptr<Api> api_;
};

} // namespace dg
