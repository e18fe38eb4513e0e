/*
 * Declares a view class for each list report and for the shift detail through one macro, as they
 * differ only in name and in their build().
 */
#pragma once

#include "ui/dynamic.h"

// The list reports, each a page over its own controller.

namespace dg {

// Gives a class nothing but the build() override, so a view that needs members or constructor
// arguments has to be written out.
#define DG_REPORT_VIEW(Name)                                                                                           \
    class Name final : public ui::View {                                                                               \
    public:                                                                                                            \
        QWidget* build() override;                                                                                     \
    };

DG_REPORT_VIEW(VReportTopProducts)
DG_REPORT_VIEW(VReportProfit)
DG_REPORT_VIEW(VReportCategories)
DG_REPORT_VIEW(VReportPayments)
DG_REPORT_VIEW(VReportStockAlerts)
DG_REPORT_VIEW(VReportShifts)
DG_REPORT_VIEW(VReportShiftDetail)

#undef DG_REPORT_VIEW

} // namespace dg
