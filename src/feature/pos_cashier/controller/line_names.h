#pragma once

#include "repository/r_pos/entities/en_pos_cart.h"

namespace dg {

/// The variation's own name, where it says more than the product's.
QString variationNameOf(const EnPosCart& line);
/// What a receipt calls the line: the product, and the variation where it says more.
QString lineNameOf(const EnPosCart& line);

} // namespace dg
