#pragma once

#include "core/widget/w_tone.h"
#include "ui/icons.h"

#include <functional>

class QWidget;

namespace dg {

/// An icon in a tinted circle, at the head of a state such as a closed shift or a completed sale.
QWidget* WRoundBadge(ui::Icon icon, WTone tone, int size = 72);

/// A red count in the top right corner of what lies below it, such as the held orders; hidden at 0.
QWidget* WCountBadge(std::function<int()> count, int margin);

} // namespace dg
