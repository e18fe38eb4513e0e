/*
 * Hands one router to the serve function of each group in turn, so a new group declared in the
 * header also has to be called here before its routes are known.
 */
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {

void serveAll(Router& router)
{
    serveAccount(router);
    serveAttendance(router);
    serveSalaries(router);
    serveOffline(router);
    servePosComponents(router);
    serveSales(router);
    serveCustomers(router);
    serveFinance(router);
    serveHeldOrders(router);
    serveOpeningBalances(router);
    servePosComponents(router);
    serveProductReports(router);
    serveSalaries(router);
    serveSalesReports(router);
    serveSettings(router);
    serveShiftReports(router);
    serveShifts(router);
    serveStockTake(router);
    serveStores(router);
    serveSignUp(router);
    serveProfile(router);
}

} // namespace dg::sandbox
