#pragma once

#include "ui/dynamic.h"

namespace dg {

/// The shell's first tab.
class VDashboard final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
