#pragma once

#include "ui/prop.h"

namespace dg {

/// Lets the selling screen through only while the cash shift is open; otherwise a spinner, the opening form or a retry.
QWidget* WShiftGate(ui::Builder child);
/// The form that opens the shift with the cash in the drawer.
QWidget* WOpenShift();

} // namespace dg
