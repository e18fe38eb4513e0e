/*
 * Asks a question in a dialog and turns the way it closes into the result of a task. The cancel
 * button closes it with false and the confirm button with true.
 */
#include "core/widget/confirm_dialog.h"

#include "ui/ui.h"

namespace dg {

using namespace ui;

Task<bool> showConfirmDialog(const ConfirmDialogOptions& options)
{
    return closedWithTrue(showDialog({}, [&](const RouteRef& dialog) {
        // The tap handlers hold their own copy of the route reference, since they run after this
        // builder has returned.
        return dialogBody(options.title,
                          column({.gap = 12}, {text(options.message, {.color = colors::muted}),
                                               options.extra ? options.extra() : nullptr}),
                          {textButton({.label = options.cancel, .onTap = [dialog] { dialog->close(false); }}),
                           filledButton({.id = options.confirmId,
                                         .label = options.confirm,
                                         .onTap = [dialog] { dialog->close(true); },
                                         .color = colors::danger,
                                         .height = 40})});
    }));
}

} // namespace dg
