#pragma once

namespace dg::ui {

// What the user asked of the system, as the platform last said. Read inside a watch, each is followed.

/// Still pictures instead of animations. Read where an animation starts.
bool reduceMotion();
void setReduceMotion(bool reduce);

/// How much larger than usual the user wants text: 1 is the usual size.
double textScale();
void setTextScale(double scale);

} // namespace dg::ui
