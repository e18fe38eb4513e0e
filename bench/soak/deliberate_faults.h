#pragma once

#include <QString>

namespace dg::soak {

/// Switches on the fault of that name, if it is one that the program's code holds; the till holds the others itself.
void switchOnDeliberateFault(const QString& name);

} // namespace dg::soak
