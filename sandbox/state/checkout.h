#pragma once

#include "core/offline/pricing/offline_pricing.h"
#include "sandbox/state/store.h"

namespace dg::sandbox {

/// Prices the body of a preview or a sale with the program's own engine. Refuses what the store does not have.
OfflineQuote quoteOf(const Store& store, const Json& body, const QDateTime& at);

/// The sale that such a body asks for, not yet recorded.
Sale saleOf(const Store& store, const Json& body, const QDateTime& at, const Named& cashier);

} // namespace dg::sandbox
