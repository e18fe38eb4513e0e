/*
 * Gives each salary record of the header its DG_DEFINE_RECORD line, for the list and for the slip.
 */
#include "repository/r_salary/model/salary_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(SalaryIdNameModel);
DG_DEFINE_RECORD(SalaryModel);
DG_DEFINE_RECORD(SalaryListResponseModel);
DG_DEFINE_RECORD(SalaryItemModel);
DG_DEFINE_RECORD(SalaryWorkInfoModel);
DG_DEFINE_RECORD(SalaryDetailModel);

} // namespace dg
