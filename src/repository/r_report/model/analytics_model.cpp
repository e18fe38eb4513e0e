/*
 * Expands the mapping macro for the stock alert, payment, category, trend and top product records.
 * RefModel comes first because most of the later groups use it, and within each group the parts
 * precede the response that lists them.
 */
#include "repository/r_report/model/analytics_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(RefModel);
DG_DEFINE_RECORD(StockAlertQtyModel);
DG_DEFINE_RECORD(StockAlertModel);
DG_DEFINE_RECORD(StockAlertResponseModel);
DG_DEFINE_RECORD(PaymentReportTransactionModel);
DG_DEFINE_RECORD(PaymentReportModel);
DG_DEFINE_RECORD(PaymentSummaryModel);
DG_DEFINE_RECORD(PaymentReportResponseModel);
DG_DEFINE_RECORD(CategoryQtyModel);
DG_DEFINE_RECORD(CategorySubtotalModel);
DG_DEFINE_RECORD(CategoryReportModel);
DG_DEFINE_RECORD(CategoryReportResponseModel);
DG_DEFINE_RECORD(ProductTrendModel);
DG_DEFINE_RECORD(ProductTrendResponseModel);
DG_DEFINE_RECORD(TopSellModel);
DG_DEFINE_RECORD(TopProductModel);
DG_DEFINE_RECORD(TopProductResponseModel);

} // namespace dg
