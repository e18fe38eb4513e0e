#pragma once

#include "ui/palette.h"
#include "ui/prop.h"

namespace dg::ui {

struct SpinnerOptions {
    int size = 32;
    double stroke = 3;
    QColor color = colors::primary;
};

/// It centres itself in the room that it is given.
QWidget* spinner(const SpinnerOptions& options = {});

struct ProgressBarOptions {
    /// From 0 to 1. Without one the bar is indeterminate.
    Prop<std::optional<double>> value;
    int height = 4;
    QColor color = colors::primary;
    QColor track = colors::line;
};

QWidget* progressBar(const ProgressBarOptions& options = {});

} // namespace dg::ui
