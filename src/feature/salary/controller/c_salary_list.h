/*
 * Lists the salary slips page by page, without a filter, hence the std::monostate query, starting
 * on init.
 */
#pragma once

#include "core/controllers/paged_list.h"
#include "repository/r_salary/r_salary.h"

namespace dg {

class CSalaryList final : public PagedList<SalaryModel> {
public:
    void onInit() override { spawn(refreshList()); }

private:
    Task<PageResult<SalaryModel>> fetchPage(std::monostate, int page) override;

    std::shared_ptr<RSalary> rSalary_ = find<RSalary>();
};

} // namespace dg
