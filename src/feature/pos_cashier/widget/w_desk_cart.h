#pragma once

#include "feature/pos_cashier/controller/c_pos_cashier.h"

class QWidget;

namespace dg {

/// The cart column of the desktop cashier.
struct WDeskCart {
    static QWidget* build(const std::shared_ptr<CPosCashier>& cashier);
    /// One step on the line, saved at once; a refused step leaves the line as it was.
    static void edit(const std::shared_ptr<CPosCashier>& cashier, const EnPosCart& line,
                     const std::function<void()>& step);
    static Task<> hold(std::shared_ptr<CPosCashier> cashier);
};

} // namespace dg
