#pragma once

#include "sandbox/state/catalog.h"

namespace dg::sandbox {

/// The shelves of the demo grocery. They are numbered as listed: "product-1", "variation-1".
std::vector<Variation> groceryProducts();

} // namespace dg::sandbox
