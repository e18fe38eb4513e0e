/*
 * Gives the three stock records of the header their DG_DEFINE_RECORD lines.
 */
#include "repository/r_report/model/stock_report_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(StockReportStockModel);
DG_DEFINE_RECORD(StockReportModel);
DG_DEFINE_RECORD(ListStockResponseModel);

} // namespace dg
