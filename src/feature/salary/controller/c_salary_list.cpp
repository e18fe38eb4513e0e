/*
 * Fetches one page of salary slips, a missing list counting as an empty page.
 */
#include "feature/salary/controller/c_salary_list.h"

namespace dg {

Task<PageResult<SalaryModel>> CSalaryList::fetchPage(std::monostate, int page)
{
    const auto answer = co_await rSalary_->getSalaries(page);
    co_return {answer.salaries.orEmpty(), answer.totalRows};
}

} // namespace dg
