#pragma once

#include "ui/button.h"

namespace dg::ui {

// The marks only show a state. The tiles below, or a `pressable` of one's own, make them act.
QWidget* switchMark(Prop<bool> on, Prop<bool> enabled = true);
QWidget* checkMark(Prop<bool> on, Prop<bool> enabled = true);
QWidget* radioMark(Prop<bool> on, Prop<bool> enabled = true);

struct ToggleOptions {
    QString id;
    Prop<QString> title;
    Prop<QString> subtitle;
    Prop<bool> value;
    /// Receives the opposite of `value`; for a radio tile always true.
    std::function<void(bool)> onChanged;
    Prop<bool> enabled = true;
    /// At the end that the mark leaves free.
    QWidget* secondary = nullptr;
    Insets padding{16, 10};
};

QWidget* switchTile(const ToggleOptions& options);
QWidget* checkTile(const ToggleOptions& options);
QWidget* radioTile(const ToggleOptions& options);

struct ChipOptions {
    QString id;
    Prop<QString> label;
    Icon icon;
    Prop<bool> selected = false;
    Action onTap;
    Prop<bool> enabled = true;
};

QWidget* chip(const ChipOptions& options);

struct Segment {
    QString label;
    Icon icon;
    QString id;
};

/// Equal segments of which exactly one is selected.
QWidget* segmented(const std::vector<Segment>& segments, Prop<int> selected, std::function<void(int)> onSelect);

} // namespace dg::ui
