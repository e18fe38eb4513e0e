#pragma once

#include "ui/box.h"

namespace dg::ui {

/// An image of the asset folder, as "assets/logo.png". A side of 0 follows from the other one.
QWidget* assetImage(const QString& path, QSize size);

struct PictureOptions {
    /// A side of 0 takes what the parent gives.
    QSize size;
    Radius radius;
    /// Cropped to fill its room, or else scaled to fit in it.
    bool cover = true;
};

/// A picture from the web. `fallback` shows while it loads, and for good where it cannot be had.
QWidget* picture(const QString& url, const PictureOptions& options, QWidget* fallback);

} // namespace dg::ui
