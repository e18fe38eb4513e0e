#pragma once

#include "feature/pos_cashier/controller/c_pos_cashier.h"

namespace dg {

/// The editor of one cart line: quantity, unit, removal. The cart changes only on "Simpan" or "Hapus Produk".
struct DEditCart {
    static Task<> show(std::shared_ptr<CPosCashier> cashier, EnPosCart line);
};

/// The choice among a product's variations; each tap adds one.
struct DProductVariations {
    static Task<> show(std::shared_ptr<CPosCashier> cashier, ProductModel product);
};

} // namespace dg
