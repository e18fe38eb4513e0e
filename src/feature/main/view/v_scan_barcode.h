#pragma once

#include "ui/dynamic.h"

namespace dg {

/// Reads a barcode with the camera. Nothing opens it where the camera cannot be started, as on the desktop.
class VScanBarcode final : public ui::View {
public:
    QWidget* build() override;
};

} // namespace dg
