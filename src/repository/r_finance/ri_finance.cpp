/*
 * Translates finance queries and entries into requests on the shared Api. Filters that are not set
 * are passed as empty values, while the date range is sent with every list request.
 */
#include "repository/r_finance/ri_finance.h"

#include "base/iso_time.h"
#include "core/api/api.h"

namespace dg {

// With no type set, a null Json takes its place and both types are listed; with expense set, the
// query carries "expense". Both ends of the range are sent as days, and each page asks for 10
// rows.
Task<FinanceListResponseModel> RIFinance::getList(FinanceQuery query)
{
    return api_->get<FinanceListResponseModel>("/app/account/cash-int-out",
                                               {{"name", unlessEmpty(query.text)},
                                                {"type", query.type ? Json(wireValue(*query.type)) : Json()},
                                                {"start_date", isoDay(query.range.start)},
                                                {"end_date", isoDay(query.range.end)},
                                                {"limit", 10},
                                                {"page", query.page}});
}

Task<MainStatusModel> RIFinance::create(EnCreateFinanceParam param)
{
    return api_->post<MainStatusModel>("/app/account/cash-int-out/create", param.toJson());
}

// An empty text sets no name filter.
Task<FinanceCategoryResponseModel> RIFinance::getCategories(QString text)
{
    return api_->get<FinanceCategoryResponseModel>("/app/account/components/categories", {{"name", unlessEmpty(text)}});
}

Task<PaymentMethodResponseModel> RIFinance::getPaymentMethods()
{
    return api_->get<PaymentMethodResponseModel>("/app/settings/components/payments");
}

} // namespace dg
