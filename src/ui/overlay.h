#pragma once

#include "ui/icons.h"
#include "ui/layout.h"
#include "ui/route.h"

// Dialogs, sheets and menus are routes within the window. The builder receives its route, and closes that with the
// answer; Esc and a tap beside it close it without one.

namespace dg::ui {

using OverlayBuilder = std::function<QWidget*(RouteRef route)>;

struct DialogOptions {
    QString id;
    int width = 420;
    /// 0 is as high as the window allows.
    int maxHeight = 0;
    /// Near the top of the window, and not in its middle.
    bool atTop = false;
    bool dismissible = true;
    QColor scrim = colors::scrim;
};

Task<std::any> showDialog(const DialogOptions& options, const OverlayBuilder& build);

/// The usual content of a dialog. `content` scrolls where it is too long.
QWidget* dialogBody(const QString& title, QWidget* content, const Children& actions);

struct SheetOptions {
    QString id;
    int width = 640;
    /// A share of the window's height, for content that expands. 0 is as high as the content.
    double heightShare = 0;
    /// The most of the window's height that the sheet may take. 0 leaves only a strip at the top.
    double maxHeightShare = 0;
    /// Around the content, which scrolls unless the sheet has a `heightShare`.
    Insets padding{20, 0, 20, 20};
};

Task<std::any> showSheet(const SheetOptions& options, const OverlayBuilder& build);

struct MenuItem {
    QString label;
    Icon icon;
    bool selected = false;
    QColor color = colors::ink;
};

struct MenuOptions {
    bool asWideAsAnchor = false;
};

/// Gives the index of the chosen item.
Task<std::optional<int>> showMenu(QWidget* anchor, const std::vector<MenuItem>& items, const MenuOptions& options = {});

struct MenuButtonOptions {
    QString id;
    Icon icon = icons::moreVert;
    QString toolTip;
    QColor color = colors::muted;
    QColor fill = colors::none;
    int size = 40;
};

/// An icon button that opens a menu.
QWidget* menuButton(const MenuButtonOptions& options, Prop<std::vector<MenuItem>> items,
                    std::function<void(int)> onSelect);

} // namespace dg::ui
