/*
 * Lists and creates finance entries, and supplies the categories and payment methods whose ids a
 * new entry needs. A FinanceQuery carries the whole filter of one list request.
 */
#pragma once

#include "base/task.h"
#include "core/utils/date_range.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_finance/entities/en_create_finance_param.h"
#include "repository/r_finance/model/payment_method_model.h"

namespace dg {

struct FinanceQuery {
    DateRange range;
    QString text;
    /// Nothing lists both types.
    std::optional<FinanceType> type;
    int page = 1;

    // Compares every member, the page included, so two pages of the same filter are different
    // queries.
    bool operator==(const FinanceQuery&) const = default;
};

/// The book of income and expenses outside sales.
class RFinance : public Shared {
public:
    virtual Task<FinanceListResponseModel> getList(FinanceQuery query) = 0;
    virtual Task<MainStatusModel> create(EnCreateFinanceParam param) = 0;
    virtual Task<FinanceCategoryResponseModel> getCategories(QString text) = 0;
    virtual Task<PaymentMethodResponseModel> getPaymentMethods() = 0;
};

} // namespace dg
