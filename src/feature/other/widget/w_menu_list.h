#pragma once

#include "ui/ui.h"

namespace dg {

struct WMenuEntry {
    QString title;
    ui::Icon icon;
    ui::Action onTap;
};

/// A plain page of menu rows.
QWidget* WMenuPage(const QString& title, const std::vector<WMenuEntry>& entries);

} // namespace dg
