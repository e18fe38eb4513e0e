#pragma once

#include <QString>

class QWidget;

namespace dg {

struct WLabeledOptions {
    QString label;
    bool required = false;
    /// Below the field.
    int gap = 16;
};

QWidget* WLabeled(const WLabeledOptions& options, QWidget* child);

} // namespace dg
