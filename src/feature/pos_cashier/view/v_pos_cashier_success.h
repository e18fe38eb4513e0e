#pragma once

#include "ui/dynamic.h"

namespace dg {

/// The sale is done: its total, change and details, the receipt, and the way to the next sale.
class VPosCashierSuccess final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
