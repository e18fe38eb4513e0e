/*
 * Declares the pages for requesting a code and setting a new password.
 */
#pragma once

#include "ui/dynamic.h"

namespace dg {

class VForgetPassword final : public ui::View {
public:
    QWidget* build() override;
};

class VResetPassword final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
