/*
 * Declares the view that builds the salary and kasbon menu.
 */
#pragma once

#include "ui/dynamic.h"

namespace dg {

class VSalaryMenu final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
