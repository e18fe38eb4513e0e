/*
 * Holds one salary slip and the status of its loading, which starts on init with the id from the
 * route's argument.
 */
#pragma once

#include "core/controllers/screen_controller.h"
#include "repository/r_salary/r_salary.h"

namespace dg {

class CSalaryDetail final : public ScreenController {
public:
    void onInit() override { spawn(load()); }
    Task<> load();

    Observable<std::optional<SalaryDetailModel>> detail;
    Observable<Status> status;

private:
    std::shared_ptr<RSalary> rSalary_ = find<RSalary>();
    QString id_ = route()->argument<QString>().value_or("");
};

} // namespace dg
