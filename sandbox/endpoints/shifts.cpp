/*
 * Opens and closes the cashier's shift and sums up the one that is open. At most one shift is open
 * at a time: open refuses while openShift finds one, and summary and close refuse with 419 when it
 * finds none. Cash amounts from the request pass through countedCash.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/shift_totals.h"

namespace dg::sandbox {
namespace {

Shift& requireOpenShift(Store& store)
{
    if (Shift* shift = store.openShift())
        return *shift;
    throw Refusal{419, "Shift belum dibuka."};
}

// Zero is accepted, since a drawer may be empty; negative amounts and text that can't be parsed
// are refused. The test for an empty result comes first, because sign() may only be read from a
// parsed amount.
Decimal countedCash(const Call& call)
{
    const auto amount = Decimal::parse(call.required("amount", "Jumlah kas"));
    if (!amount || amount->sign() < 0)
        refuseField("amount", "Jumlah kas tidak valid.");
    return *amount;
}

Response summary(const Call& call)
{
    const Shift& shift = requireOpenShift(call.store());
    // The sums are worked out anew for each request, so they include the sales made since the last
    // one.
    const ShiftTotals totals(call.store(), shift);
    const Json detail{{"id", shift.id},
                      {"open", timeJson(shift.opened)},
                      {"user_name", shift.cashier.name},
                      {"opening_shift", Number(shift.openingCash)},
                      {"cash_in_hand", Number(totals.cashInHand)},
                      {"cash_int", Number(shift.cashIn)},
                      {"products_sale", Number(totals.sales)},
                      {"discount_sale", Number(totals.discount)},
                      {"returns_sale", Number(totals.returned)},
                      {"tax_total", Number(totals.tax)},
                      {"service_fee", Number(totals.service)},
                      {"additional_cost", Number(totals.additional)},
                      {"shipping_cost", Number(totals.shipping)},
                      {"payment_cost", Number(totals.paymentFee)},
                      {"expenses", Number(shift.expenses)},
                      {"total_payment", Number(totals.received)},
                      {"product_sales", jsonList(totals.products, shiftLineJson)},
                      {"return_sales", jsonList(totals.returns, shiftLineJson)},
                      {"payment_sales", jsonList(totals.payments, shiftLineJson)},
                      {"payment_out", Json::array()}};
    return Json{{"status", true}, {"detail", detail}};
}

Response open(const Call& call)
{
    Store& store = call.store();
    if (store.openShift())
        throw Refusal{422, "Masih ada shift yang terbuka."};
    // The new shift is built before it is added, so an amount refused by countedCash leaves the
    // list of shifts unchanged, though an id has been drawn by then.
    store.ledger.shifts.push_back({.id = call.shop.newId("shift"),
                                   .cashier = {call.account().id, call.account().name},
                                   .opened = call.shop.now(),
                                   .openingCash = countedCash(call)});
    return done("Shift berhasil dibuka.");
}

Response close(const Call& call)
{
    Shift& shift = requireOpenShift(call.store());
    // A missing or non-numeric count turns into 0 and doesn't block closing; any count from 1 up
    // does.
    if (call.text("pending_offline").toInt() > 0)
        throw Refusal{422, "Masih ada transaksi offline yang belum terkirim."};
    // The amount is read before anything is written, so a refused one leaves the shift open and it
    // can be closed again with a valid amount.
    shift.closingCash = countedCash(call);
    shift.closed = call.shop.now();
    return done("Shift berhasil ditutup.");
}

} // namespace

void serveShifts(Router& router)
{
    router.get("/app/pos/shifts/summary", summary);
    router.post("/app/pos/shifts/open", open);
    router.post("/app/pos/shifts/close", close);
}

} // namespace dg::sandbox
