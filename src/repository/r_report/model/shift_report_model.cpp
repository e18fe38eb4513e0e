/*
 * Gives each shift record of the header its DG_DEFINE_RECORD line, for the list and for the detail
 * alike.
 */
#include "repository/r_report/model/shift_report_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(ShiftTimeModel);
DG_DEFINE_RECORD(ShiftAmountModel);
DG_DEFINE_RECORD(ShiftPaymentModel);
DG_DEFINE_RECORD(ShiftReportModel);
DG_DEFINE_RECORD(ShiftReportResponseModel);
DG_DEFINE_RECORD(ShiftReportSummaryModel);
DG_DEFINE_RECORD(ShiftReportLineModel);
DG_DEFINE_RECORD(ShiftReportDetailModel);

} // namespace dg
