#pragma once

#include "sandbox/state/store.h"

namespace dg::sandbox {

/// The plainest product of the demo grocery, for tests and for a first try: one unit, in stock, in no promotion.
namespace demoCoffee {
constexpr const char* name = "Kopi Bubuk Lereng Asri 165 g";
constexpr const char* id = "variation-1";
constexpr const char* productId = "product-1";
constexpr const char* barcode = "2000000000015";
constexpr int price = 23500;
constexpr int stock = 48;
} // namespace demoCoffee

/// What even a new store has: cash as a way to pay, and the walk-in customer.
void furnishStore(Store& store);

/// Fills a store with the demo grocery, whose past reaches up to `now`. No shift is open.
void stockGrocery(Store& store, const QDateTime& now);

} // namespace dg::sandbox
