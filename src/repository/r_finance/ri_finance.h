/*
 * Declares the RFinance implementation that works over HTTP through a shared Api.
 */
#pragma once

#include "repository/r_finance/r_finance.h"

namespace dg {

class Api;

class RIFinance final : public RFinance {
public:
    // The pointer must not be null, since the methods dereference it without a test.
    explicit RIFinance(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<FinanceListResponseModel> getList(FinanceQuery query) override;
    Task<MainStatusModel> create(EnCreateFinanceParam param) override;
    Task<FinanceCategoryResponseModel> getCategories(QString text) override;
    Task<PaymentMethodResponseModel> getPaymentMethods() override;

private:
    std::shared_ptr<Api> api_;
};

} // namespace dg
