/*
 * Defines the JSON mapping of the dashboard figures.
 */
#include "repository/r_main/model/dashboard_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(DashboardMonthlyModel);
DG_DEFINE_RECORD(DashboardDailyModel);
DG_DEFINE_RECORD(DashboardResponseModel);

} // namespace dg
