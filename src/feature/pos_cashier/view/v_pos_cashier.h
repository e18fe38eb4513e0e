#pragma once

#include "core/utils/responsive.h"

namespace dg {

/// The "Kasir" tab: products with a totals bar on a phone, beside the cart on a tablet, the desktop cashier from 1024.
class VPosCashier final : public ui::View {
public:
    QWidget* build() override;
};

/// The phone's cart.
class VPosCashierCart final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
