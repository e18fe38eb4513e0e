#pragma once

#include "ui/pressable.h"
#include "ui/text.h"

namespace dg::ui {

struct ButtonOptions {
    QString id;
    Prop<QString> label;
    Icon icon;
    /// Without one the button is disabled.
    Action onTap;
    Prop<bool> enabled = true;
    /// Disables it and shows a spinner in the label's place.
    Prop<bool> loading = false;
    QColor color = colors::primary;
    /// 0 is the kind's own: 48, and 40 for a text button.
    int height = 0;
    QString toolTip;
    /// The icon after the label, where it tells what the button opens rather than what it does.
    bool iconAfter = false;
    /// In smaller letters where the label would not fit, instead of cut.
    bool fitLabel = false;
};

// A column stretches a button to its width; `aligned` keeps it at its own.
QWidget* filledButton(const ButtonOptions& options);
QWidget* outlinedButton(const ButtonOptions& options);
QWidget* textButton(const ButtonOptions& options);

struct IconButtonOptions {
    QString id;
    Prop<Icon> icon;
    /// Also its name.
    Prop<QString> toolTip;
    Action onTap;
    Prop<bool> enabled = true;
    QColor color = colors::muted;
    QColor fill = colors::none;
    int size = 40;
};

QWidget* iconButton(const IconButtonOptions& options);

struct FabOptions {
    QString id;
    Icon icon = icons::add;
    /// Makes it an extended one.
    QString label;
    QString toolTip;
    Action onTap;
};

/// A page's floating button.
QWidget* fab(const FabOptions& options);

struct TileOptions {
    QString id;
    QWidget* leading = nullptr;
    Prop<QString> title;
    Prop<QString> subtitle;
    /// 0 shows all of it.
    int subtitleLines = 3;
    QWidget* trailing = nullptr;
    Action onTap;
    Prop<bool> enabled = true;
    QColor titleColor = colors::ink;
    Insets padding{16, 10};
    Radius radius;
    std::optional<Prop<bool>> checked;
};

/// A row of a list or a menu.
QWidget* tile(const TileOptions& options);
/// What says that a tile leads on.
QWidget* chevron();

} // namespace dg::ui
