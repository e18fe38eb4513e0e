#pragma once

#include "ui/ui.h"

namespace dg {

enum class AppAction { palette, help, go };
enum class AppPlace { dashboard, products, cashier, finance, account, reports, sales, analytics, customers };

struct AppShortcut {
    QString keys;
    QString description;
    AppAction action;
    AppPlace place = AppPlace::dashboard;
};

/// The main shell's own keys, in the order of the help.
const std::vector<AppShortcut>& appShortcuts();

struct AppKeyPress {
    Qt::Key key;
    std::optional<QString> character;
    bool ctrl = false;
    bool meta = false;
    bool alt = false;
    /// A text field has the focus.
    bool typing = false;
};

/// Reads key presses as shortcuts: single keys, and "g" followed by a letter within 1.5 seconds.
class AppKeyHandler {
public:
    std::optional<AppShortcut> handle(const AppKeyPress& press);

private:
    static std::optional<AppShortcut> find(const QString& keys);

    std::optional<qint64> gPressedAt_;
};

void goTo(AppPlace place);
Task<> showShortcutHelp();
/// "Ctrl+K" as the caps Ctrl and K, "g d" as g and d.
QWidget* WKeys(const QString& keys);
QWidget* WKeyCap(const QString& label);

/// Listens to the keyboard while `child`, the shell, is the topmost page.
QWidget* WAppShortcuts(QWidget* child);
/// The foot of the navigation rail.
QWidget* shortcutButtons(bool extended);

} // namespace dg
