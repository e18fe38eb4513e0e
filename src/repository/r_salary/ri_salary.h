/*
 * Declares the RSalary that asks the service through a shared Api. It keeps no slips or advances,
 * so each call is a new request.
 */
#pragma once

#include "repository/r_salary/r_salary.h"

namespace dg {

// Enough for the shared pointer below; the source file that calls Api needs more.
class Api;

class RISalary final : public RSalary {
public:
    explicit RISalary(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<SalaryListResponseModel> getSalaries(int page) override;
    Task<SalaryDetailModel> getSalaryDetail(QString id) override;
    Task<KasbonListResponseModel> getKasbon(DateRange range, int page) override;
    Task<MainStatusModel> addKasbon(Number amount, QString subject) override;
    Task<MainStatusModel> updateKasbon(QString id, KasbonChange change) override;
    Task<MainStatusModel> deleteKasbon(QString id) override;

private:
    std::shared_ptr<Api> api_;
};

} // namespace dg
