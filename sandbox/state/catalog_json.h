#pragma once

#include "sandbox/state/store.h"

// The form of the offline catalogue, which is also that of the file behind `--catalog`.

namespace dg::sandbox {

/// All but the products and their stock: the settings and the lists that a sale is priced with.
Json termsJson(const Store& store);
Json variationJson(const Variation& variation);
Json stocksJson(const Catalog& catalog);
Json paymentMethodJson(const PaymentMethod& method);
Json customerJson(const Customer& customer);

/// Replaces the store's catalogue and its customers.
void loadCatalog(Store& store, const Json& file);

/// A number, or a text that holds one; anything else is 0.
Decimal decimalOf(const Json& json);

} // namespace dg::sandbox
