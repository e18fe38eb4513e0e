/*
 * Asks the service for salary slips and cash advances, and adds, changes or deletes an advance. No
 * request names an employee or a store. Changes answer with a MainStatusModel, so a caller that
 * wants the new list must ask for it again.
 */
#include "repository/r_salary/ri_salary.h"

#include "base/iso_time.h"
#include "core/api/app_url.h"

namespace dg {

Task<SalaryListResponseModel> RISalary::getSalaries(int page)
{
    return api_->get<SalaryListResponseModel>("/app/hrm/salaries", {{"limit", 10}, {"page", page}});
}

Task<SalaryDetailModel> RISalary::getSalaryDetail(QString id)
{
    // The slip lies under `detail`, so `req` gets a reader that steps into it first.
    return api_->req([](const Json& body) { return SalaryDetailModel::fromJson(member(body, "detail")); },
                     NetworkMethod::get, AppHrmUrl::salariesDetail(id));
}

// Ten rows to a page, as with the salaries; the range goes out as two days.
Task<KasbonListResponseModel> RISalary::getKasbon(DateRange range, int page)
{
    return api_->get<KasbonListResponseModel>(
        "/app/hrm/kasbon",
        {{"start_date", isoDay(range.start)}, {"end_date", isoDay(range.end)}, {"limit", 10}, {"page", page}});
}

// Sends no `detail`; that text can be given just through `updateKasbon`.
Task<MainStatusModel> RISalary::addKasbon(Number amount, QString subject)
{
    return api_->post<MainStatusModel>("/app/hrm/kasbon/store", {{"amount", amount}, {"subject", subject}});
}

// Sends the amount and subject with each change, so the caller must fill in both even when only
// the detail differs.
Task<MainStatusModel> RISalary::updateKasbon(QString id, KasbonChange change)
{
    return api_->post<MainStatusModel>(
        AppHrmUrl::kasbonUpdate(id),
        {{"amount", change.amount}, {"subject", change.subject}, {"detail", unlessEmpty(change.detail)}});
}

Task<MainStatusModel> RISalary::deleteKasbon(QString id)
{
    return api_->remove<MainStatusModel>(AppHrmUrl::kasbonDelete(id));
}

} // namespace dg
