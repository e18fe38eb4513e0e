#pragma once

#include "base/task.h"

#include <QWidget>

namespace dg {

/// A camera that reads barcodes. Each capture gives the text of every code it saw; a code without text gives none.
class CameraScanner : public Shared {
public:
    using Capture = std::function<void(std::vector<std::optional<QString>>)>;

    /// The live picture, or null when the camera cannot be started.
    virtual QWidget* start(Capture onCapture) = 0;
    /// Why `start` failed, as the name of the component's error code.
    virtual QString errorName() const = 0;
};

/// The desktop's: barcodes come from a USB scanner, which types like a keyboard, and never from a camera.
class NoCamera final : public CameraScanner {
public:
    QWidget* start(Capture) override { return nullptr; }
    QString errorName() const override { return "unavailable"; }
};

} // namespace dg
