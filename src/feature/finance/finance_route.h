#pragma once

class QWidget;

namespace dg {

/// The finance list has no route of its own: the shell shows it as a tab, and its dialogs open over it.
struct FinanceRoute {
    static QWidget* tab();
};

} // namespace dg
