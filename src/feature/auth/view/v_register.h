#pragma once

#include "ui/dynamic.h"

namespace dg {

class VRegister final : public ui::View {
public:
    QWidget* build() override;
};

/// The three steps of signing up, of which the first `reached` are done or under way.
QWidget* WSignUpSteps(int reached);

} // namespace dg
