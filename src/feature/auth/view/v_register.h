#pragma once

#include "ui/dynamic.h"

#include <QUrl>

namespace dg {

class VRegister final : public ui::View {
public:
    QWidget* build() override;
    /// The terms of use on the product site, read in the browser.
    static QUrl termsUrl();
};

/// The three steps of signing up, of which the first `reached` are done or under way.
QWidget* WSignUpSteps(int reached);

} // namespace dg
