/*
 * Declares the view with the settings of a single printer.
 */
#pragma once

#include "ui/dynamic.h"

namespace dg {

class VDeviceEdit final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
