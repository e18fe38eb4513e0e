/*
 * Declares the HTTP form of ROpeningBalance, which holds nothing but the Api that its methods send
 * through.
 */
#pragma once

#include "repository/r_opening_balance/r_opening_balance.h"

namespace dg {

// A declaration is enough for a shared_ptr member, which keeps the Api header out of the files
// that include this one.
class Api;

class RIOpeningBalance final : public ROpeningBalance {
public:
    // The methods use the pointer without a test, so it must not be null.
    explicit RIOpeningBalance(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<OpeningBalanceListResponse> getList(OpeningBalanceQuery query) override;
    Task<OpeningBalanceDetailResponse> getDetail(QString id) override;
    Task<OpeningBalanceDetailResponse> create(EnOpeningBalanceParam param) override;
    Task<OpeningBalanceDetailResponse> update(QString id, EnOpeningBalanceParam param) override;
    Task<OpeningBalanceDetailResponse> pay(QString id, EnOpeningPaymentParam param) override;
    Task<OpeningBalanceDetailResponse> voidBalance(QString id, QString reason) override;
    Task<std::optional<QString>> remove(QString id) override;
    Task<std::vector<OpeningContactModel>> contacts(OpeningKind kind, QString query) override;
    Task<OpeningAccess> access() override;

private:
    // Shared ownership keeps the Api alive for as long as this repository exists.
    std::shared_ptr<Api> api_;
};

} // namespace dg
