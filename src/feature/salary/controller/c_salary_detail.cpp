/*
 * Loads one salary slip; a failed reload leaves the earlier one standing.
 */
#include "feature/salary/controller/c_salary_detail.h"

namespace dg {

Task<> CSalaryDetail::load()
{
    if (auto answer = co_await track(status, rSalary_->getSalaryDetail(id_)))
        detail = std::move(answer);
}

} // namespace dg
