/*
 * Fetches stores and dashboard figures through the shared Api.
 */
#include "repository/r_main/ri_main.h"

#include "core/api/api.h"

namespace dg {

Task<StoreListResponseModel> RIMain::getStoreList(QString name, int page)
{
    return api_->get<StoreListResponseModel>("/app/settings/stores",
                                             {{"name", unlessEmpty(name)}, {"limit", 10}, {"page", page}});
}

// Only year and month are sent: 17 May 2024 becomes "2024-05", so each day of a month makes the
// same request.
Task<DashboardResponseModel> RIMain::getDashboard(QDate date)
{
    return api_->get<DashboardResponseModel>("/app/dashboard", {{"date", date.toString("yyyy-MM")}});
}

} // namespace dg
