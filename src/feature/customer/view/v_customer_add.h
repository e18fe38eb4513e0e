/*
 * Declares the view that shows the form for a new customer.
 */
#pragma once

#include "ui/dynamic.h"

namespace dg {

class VCustomerAdd final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
