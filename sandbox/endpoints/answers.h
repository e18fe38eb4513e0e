#pragma once

#include "sandbox/state/shift_totals.h"
#include "sandbox/state/store.h"

// Shapes that several groups of endpoints answer with.

namespace dg::sandbox {

Json namedJson(const Named& named);
/// ISO 8601 in UTC.
Json timeJson(const QDateTime& time);

Json stockJson(const Variation& variation);
/// Named after that unit, or else after the one that the variation is sold in by default.
Json unitTreeJson(const Variation& variation, const QString& unitId = {});
/// A customer as the cashier sees one.
Json posCustomerJson(const Store& store, const Customer& customer);
Json receiptSettingsJson(const ReceiptSettings& receipt);
Json shiftLineJson(const ShiftTotals::Line& line);
/// "details", "change", "items" and "payments".
Json saleDetailJson(const Store& store, const Sale& sale);

} // namespace dg::sandbox
