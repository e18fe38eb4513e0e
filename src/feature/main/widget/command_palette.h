#pragma once

#include "ui/ui.h"

namespace dg {

struct PaletteItem {
    QString label;
    ui::Icon icon;
    std::function<void()> action;
    QString keys;
    QString section;
};

/// Every page and report that the palette opens, in the order shown.
std::vector<PaletteItem> paletteItems();
/// The entries whose label or section holds `query`.
std::vector<PaletteItem> paletteMatches(const std::vector<PaletteItem>& items, const QString& query);
Task<> showCommandPalette();

} // namespace dg
