#pragma once

#include "feature/pos_cashier/controller/c_pos_cashier.h"

class QWidget;

namespace dg {

/// The sheets that set a checkout option. Each hands the choice to the cashier, which prices the cart again.
struct DCheckoutOptions {
    static Task<> customer(std::shared_ptr<CPosCashier> cashier);
    static Task<> voucher(std::shared_ptr<CPosCashier> cashier);
    static Task<> points(std::shared_ptr<CPosCashier> cashier);
    static Task<> discount(std::shared_ptr<CPosCashier> cashier);
    static Task<> additional(std::shared_ptr<CPosCashier> cashier);
    static Task<> shipping(std::shared_ptr<CPosCashier> cashier);
};

/// Tax, service, shipping and the additional cost.
struct WOtherCosts {
    static Task<> show(std::shared_ptr<CPosCashier> cashier);
};

/// The point exchange and voucher buttons under the cart lines; `inset` from the sides, unless the list insets them.
QWidget* WCheckoutOptions(const std::shared_ptr<CPosCashier>& cashier, bool inset = true);

} // namespace dg
