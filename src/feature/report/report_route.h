/*
 * Names the report pages by path and gives each a function that pushes it and completes when it is
 * closed. toSalesDetail also tells whether its page closed with true, while the others return
 * nothing.
 */
#pragma once

#include "ui/navigator.h"

namespace dg {

struct ReportRoute {
    // routes() and the push functions share these constants, so a path is changed in one place.
    static constexpr auto sales = "/report/sales";
    static constexpr auto salesDetail = "/report/sales_detail";
    static constexpr auto finance = "/report/finance";
    static constexpr auto analytics = "/report/analytics";
    static constexpr auto topProducts = "/report/top_products";
    static constexpr auto profit = "/report/profit";
    static constexpr auto categories = "/report/categories";
    static constexpr auto payments = "/report/payments";
    static constexpr auto stockAlerts = "/report/stock_alerts";
    static constexpr auto shifts = "/report/shifts";
    static constexpr auto shiftDetail = "/report/shift_detail";

    static RouteList routes();

    // Code that has to act after the page closes awaits the task; a plain tap handler spawns it.
    static Task<> toSales() { return closed(Navigator::push(sales)); }
    /// True when the sale was voided there.
    static Task<bool> toSalesDetail(QString id) { return closedWithTrue(Navigator::push(salesDetail, std::move(id))); }
    static Task<> toFinance() { return closed(Navigator::push(finance)); }
    static Task<> toAnalytics() { return closed(Navigator::push(analytics)); }
    static Task<> toTopProducts() { return closed(Navigator::push(topProducts)); }
    static Task<> toProfit() { return closed(Navigator::push(profit)); }
    static Task<> toCategories() { return closed(Navigator::push(categories)); }
    static Task<> toPayments() { return closed(Navigator::push(payments)); }
    static Task<> toStockAlerts() { return closed(Navigator::push(stockAlerts)); }
    static Task<> toShifts() { return closed(Navigator::push(shifts)); }
    // The id travels beside the path as the route's argument, as it does for toSalesDetail.
    static Task<> toShiftDetail(QString id) { return closed(Navigator::push(shiftDetail, std::move(id))); }
};

} // namespace dg
