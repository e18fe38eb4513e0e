/*
 * Declares the view that builds the settings menu page.
 */
#pragma once

#include "ui/dynamic.h"

namespace dg {

class VSettingMenu final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
