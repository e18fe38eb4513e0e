/*
 * Declares two order views, each of which builds its widget tree in build().
 */
#pragma once

#include "ui/dynamic.h"

namespace dg {

class VPosCashierListOrder final : public ui::View {
public:
    QWidget* build() override;
};

class VPosCashierOrderDetail final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
