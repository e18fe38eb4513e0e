#pragma once

#include "sandbox/state/store.h"

namespace dg::sandbox {

/// Puts two months of closed shifts and their sales in front of the store's ledger. A day's trade follows from its
/// date and the store alone, so every run tells the same past. The stock is left as it is.
void makeUpPast(Store& store, const QDateTime& until);

} // namespace dg::sandbox
