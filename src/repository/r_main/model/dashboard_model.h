/*
 * Describes the dashboard answer, which carries one block of figures for a month and one for a
 * day.
 */
#pragma once

#include "base/record.h"

namespace dg {

struct DashboardMonthlyModel {
    Field<"sale", Number> sale;
    Field<"total_sales", Number> totalSales;
    Field<"customer", Number> customer;
    Field<"cash_int", Number> cashInt;
    Field<"cash_out", Number> cashOut;
    Field<"retur_sale", Number> returSale;
    DG_RECORD(DashboardMonthlyModel);
};

// The keys do not match the monthly block: sales are "sale_daily" here and "sale" there, returns
// "sale_return" here and "retur_sale" there.
struct DashboardDailyModel {
    Field<"sale_daily", Number> saleDaily;
    Field<"sale_return", Number> saleReturn;
    Field<"cash_int", Number> cashInt;
    Field<"cash_out", Number> cashOut;
    DG_RECORD(DashboardDailyModel);
};

struct DashboardResponseModel {
    Field<"monthly", DashboardMonthlyModel> monthly;
    Field<"daily", DashboardDailyModel> daily;
    DG_RECORD(DashboardResponseModel);
};

} // namespace dg
