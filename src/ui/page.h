#pragma once

#include "ui/icons.h"
#include "ui/layout.h"

namespace dg::ui {

struct PageOptions {
    /// A page with neither this nor a `titleWidget` has no bar.
    std::optional<Prop<QString>> title;
    QWidget* titleWidget = nullptr;
    Children actions;
    /// Part of the bar, below its title.
    QWidget* belowBar = nullptr;
    QWidget* fab = nullptr;
    QWidget* bottomBar = nullptr;
    QColor background = colors::background;
};

/// The bar has a back button where another page lies below.
QWidget* page(const PageOptions& options, QWidget* body);

/// A white bar for the foot of a page, with a line above it.
QWidget* actionBar(QWidget* child);

struct Destination {
    QString label;
    Icon icon;
    Icon selectedIcon;
    /// Takes the icon's place in the bottom bar.
    std::function<QWidget*(Prop<bool> selected)> badge;
};

struct NavigationOptions {
    std::vector<Destination> destinations;
    Prop<int> selected;
    std::function<void(int)> onSelect;
};

QWidget* navigationBar(const NavigationOptions& options);
/// An extended rail has its labels beside the icons, a narrow one below them.
QWidget* navigationRail(const NavigationOptions& options, bool extended, QWidget* header, QWidget* foot);

} // namespace dg::ui
