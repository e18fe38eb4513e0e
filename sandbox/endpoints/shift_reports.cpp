/*
 * Reports on the store's shifts, as a list for a period and one by one. Both answers start from
 * headerJson and add sums from ShiftTotals, which is built from the store and the shift for each
 * answer. Opening cash, closing cash, expenses and cash put in are read from the shift itself.
 */
#include "base/iso_time.h"
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/shift_totals.h"

namespace dg::sandbox {
namespace {

Json headerJson(const Store& store, const Shift& shift)
{
    // An open shift has no closing time. The null QDateTime used instead formats as an empty
    // string, so "close" comes out empty.
    const QDateTime closed = shift.closed.value_or(QDateTime());
    return {{"id", shift.id},
            {"status", shift.closed ? "close" : "open"},
            {"store", namedJson({store.id, store.name})},
            {"user", namedJson(shift.cashier)},
            {"time",
             {{"date", isoDay(shift.opened.date())},
              {"date_close", isoDay(closed.date())},
              {"open", shift.opened.toString("HH:mm")},
              {"close", closed.toString("HH:mm:ss")}}}};
}

Response list(const Call& call)
{
    Store& store = call.store();
    std::vector<const Shift*> found;
    for (const Shift& shift : store.shifts()) {
        // A shift belongs to the day it was opened, even if it was closed after midnight.
        if (call.covers(shift.opened.date()))
            found.push_back(&shift);
    }
    // New shifts are appended to the ledger, so reversing puts the latest first.
    std::ranges::reverse(found);
    return call.page("shifts", found, [&](const Shift* shift) {
        const ShiftTotals totals(store, *shift);
        // Only a shortage counts. With 500,000 expected and 480,000 counted, 20,000 is missing and
        // balance is false; with 510,000 counted, the difference of -10,000 is raised to 0 and
        // balance is true. An open shift hasn't been counted yet, so it reports 0 as well.
        const Decimal missing = shift->closed ? std::max(totals.cashInHand - shift->closingCash, Decimal()) : 0;
        Json row = headerJson(store, *shift);
        row["amount"] = {{"open", Number(shift->openingCash)}, {"close", Number(shift->closingCash)}};
        row["payment"] = {{"in_hand", Number(totals.cashInHand)},
                          {"payment", Number(totals.received)},
                          {"balance", missing.isZero()},
                          {"selisih", Number(missing)}};
        return row;
    });
}

Response detail(const Call& call)
{
    const Shift* shift = findById(call.store().shifts(), call.id);
    if (!shift)
        throw Refusal{404, "Shift tidak ditemukan."};
    // Works for open and closed shifts alike; for an open one, the sums are those reached so far.
    const ShiftTotals totals(call.store(), *shift);
    Json json = headerJson(call.store(), *shift);
    json["summary"] = {{"opening", Number(shift->openingCash)}, {"in_hand", Number(totals.cashInHand)},
                       {"sales", Number(totals.sales)},         {"discount", Number(totals.discount)},
                       {"return", Number(totals.returned)},     {"tax", Number(totals.tax)},
                       {"service", Number(totals.service)},     {"addcost", Number(totals.additional)},
                       {"shipping", Number(totals.shipping)},   {"payment", Number(totals.paymentFee)},
                       {"expense", Number(shift->expenses)},    {"cash_int", Number(shift->cashIn)},
                       {"pay", Number(totals.received)}};
    json["products"] = jsonList(totals.products, shiftLineJson);
    json["returns"] = jsonList(totals.returns, shiftLineJson);
    json["payments"] = jsonList(totals.payments, shiftLineJson);
    return Json{{"detail", json}};
}

} // namespace

void serveShiftReports(Router& router)
{
    router.getReport("/app/reports/stores/shifts", list);
    router.getReport("/app/reports/stores/shifts/detail/{id}", detail);
}

} // namespace dg::sandbox
