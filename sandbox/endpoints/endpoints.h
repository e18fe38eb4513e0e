#pragma once

#include "sandbox/router.h"
#include "sandbox/shop.h"

// Endpoints write their JSON by hand and never through the program's records, so that a wrong key cannot agree with
// itself.

namespace dg::sandbox {

void serveAll(Router& router);

void serveAccount(Router& router);
void serveAttendance(Router& router);
void serveSalaries(Router& router);
void serveOffline(Router& router);
void servePosComponents(Router& router);
void serveSales(Router& router);
void serveCustomers(Router& router);
void serveFinance(Router& router);
void serveHeldOrders(Router& router);
void serveOpeningBalances(Router& router);
void servePosComponents(Router& router);
void serveProductReports(Router& router);
void serveSalaries(Router& router);
void serveSalesReports(Router& router);
void serveSettings(Router& router);
void serveShiftReports(Router& router);
void serveShifts(Router& router);
void serveStockTake(Router& router);
void serveStores(Router& router);
void serveSignUp(Router& router);
void serveProfile(Router& router);

/// A sale body that holds the order rather than paying it.
Response holdOrder(const Call& call, const QString& key);
/// Takes off the list each held order that the sale body pays: the one its "id" names, and each one that a line of
/// it names by its "bill".
void settleHeldOrders(Shop& shop, Store& store, const Json& body);
/// Every held order ever made, one a line: id, key ("-" for none), store, how many sales paid it, and "open" while it
/// is on the list, "closed" once it was paid or removed.
QByteArray heldOrderHistory(Shop& shop);

} // namespace dg::sandbox
