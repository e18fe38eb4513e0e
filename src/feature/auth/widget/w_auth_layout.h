#pragma once

#include "ui/field.h"

namespace dg {

struct WAuthLayoutOptions {
    // In the card and phone layouts.
    ui::Prop<QString> title;
    ui::Prop<QString> subtitle;
    // In the desktop layout.
    ui::Prop<QString> formTitle;
    ui::Prop<QString> formSubtitle;
    QString footnote;
    /// Without one there is no back button.
    ui::Action onBack;
};

/// The frame of the sign-in and sign-up pages.
QWidget* WAuthLayout(const WAuthLayoutOptions& options, ui::Builder form);

/// A field under its caption.
QWidget* WAuthLabel(const QString& label, QWidget* field);
QWidget* WAuthSwitch(const QString& question, const QString& label, ui::Action action, const QString& id);

/// The eye at the end of a password field.
QWidget* passwordToggle(const ui::Prop<bool>& shown, ui::Action toggle);

} // namespace dg
