#pragma once

#include "core/widget/w_tone.h"
#include "ui/icons.h"

class QWidget;

namespace dg {

/// An icon in a tinted circle, at the head of a state such as a closed shift or a completed sale.
QWidget* WRoundBadge(ui::Icon icon, WTone tone, int size = 72);

} // namespace dg
