#pragma once

#include "base/task.h"
#include "core/utils/date_range.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_salary/model/kasbon_model.h"

namespace dg {

struct KasbonChange {
    Number amount;
    QString subject;
    std::optional<QString> detail;
};

/// Salary slips and cash advances. The service chooses whose they are and reckons every amount.
class RSalary : public Shared {
public:
    virtual Task<SalaryListResponseModel> getSalaries(int page) = 0;
    virtual Task<SalaryDetailModel> getSalaryDetail(QString id) = 0;
    virtual Task<KasbonListResponseModel> getKasbon(DateRange range, int page) = 0;
    virtual Task<MainStatusModel> addKasbon(Number amount, QString subject) = 0;
    virtual Task<MainStatusModel> updateKasbon(QString id, KasbonChange change) = 0;
    virtual Task<MainStatusModel> deleteKasbon(QString id) = 0;
};

} // namespace dg
