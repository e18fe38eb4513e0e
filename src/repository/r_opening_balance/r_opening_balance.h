#pragma once

#include "base/task.h"
#include "repository/r_opening_balance/entities/en_opening_balance_param.h"
#include "repository/r_opening_balance/model/opening_balance_model.h"

namespace dg {

struct OpeningBalanceQuery {
    OpeningKind kind = OpeningKind::receivable;
    OpeningStatusFilter status = OpeningStatusFilter::all;
    /// The id of one contact; empty for all.
    QString contact;
    QString search;
    int page = 1;

    bool operator==(const OpeningBalanceQuery&) const = default;
};

/// Receivables and payables from before the shop began to use Dagangora.
class ROpeningBalance : public Shared {
public:
    virtual Task<OpeningBalanceListResponse> getList(OpeningBalanceQuery query) = 0;
    virtual Task<OpeningBalanceDetailResponse> getDetail(QString id) = 0;
    virtual Task<OpeningBalanceDetailResponse> create(EnOpeningBalanceParam param) = 0;
    virtual Task<OpeningBalanceDetailResponse> update(QString id, EnOpeningBalanceParam param) = 0;
    virtual Task<OpeningBalanceDetailResponse> pay(QString id, EnOpeningPaymentParam param) = 0;
    virtual Task<OpeningBalanceDetailResponse> voidBalance(QString id, QString reason) = 0;
    /// Gives the service's message.
    virtual Task<std::optional<QString>> remove(QString id) = 0;
    /// Customers for receivables, suppliers for payables.
    virtual Task<std::vector<OpeningContactModel>> contacts(OpeningKind kind, QString query) = 0;
    virtual Task<OpeningAccess> access() = 0;
};

} // namespace dg
