/*
 * Stacks a bold label over a field; the star is a null child of the label's row when the field is
 * not required.
 */
#include "feature/customer/widget/w_labeled.h"

#include "ui/layout.h"
#include "ui/text.h"

namespace dg {

using namespace ui;

QWidget* WLabeled(const WLabeledOptions& options, QWidget* child)
{
    auto* star = options.required ? text("*", {.weight = 700, .color = colors::danger}) : nullptr;
    return column({.gap = 8, .padding = {0, 0, 0, options.gap}},
                  {row({.gap = 2}, {text(options.label, {.weight = 700}), star}), child});
}

} // namespace dg
