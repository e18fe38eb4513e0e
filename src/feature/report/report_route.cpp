/*
 * Binds each report path to the view that shows it.
 */
#include "feature/report/report_route.h"

#include "feature/report/view/v_report_analytics.h"
#include "feature/report/view/v_report_finance.h"
#include "feature/report/view/v_report_lists.h"
#include "feature/report/view/v_report_sales_detail.h"
#include "feature/report/view/v_report_sales_list.h"

namespace dg {

RouteList ReportRoute::routes()
{
    // Every path constant of ReportRoute has one entry here. A new page needs both, because the
    // functions in the header push by path alone and name no view.
    return {
        ui::routeTo<VReportSalesList>(sales),         ui::routeTo<VReportSalesDetail>(salesDetail),
        ui::routeTo<VReportFinance>(finance),         ui::routeTo<VReportAnalytics>(analytics),
        ui::routeTo<VReportTopProducts>(topProducts), ui::routeTo<VReportProfit>(profit),
        ui::routeTo<VReportCategories>(categories),   ui::routeTo<VReportPayments>(payments),
        ui::routeTo<VReportStockAlerts>(stockAlerts), ui::routeTo<VReportShifts>(shifts),
        ui::routeTo<VReportShiftDetail>(shiftDetail),
    };
}

} // namespace dg
