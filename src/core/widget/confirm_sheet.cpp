/*
 * Asks for confirmation in a sheet and gives the answer as a task's bool, true only when the sheet
 * is closed with true. The confirm button takes the danger colour only if the options ask for it.
 */
#include "core/widget/confirm_sheet.h"

#include "ui/ui.h"

namespace dg {

using namespace ui;

Task<bool> showConfirmSheet(const ConfirmSheetOptions& options)
{
    return closedWithTrue(showSheet({.id = "confirmSheet", .width = 520}, [&](const RouteRef& sheet) {
        // Both handlers copy the route reference, because a tap comes after the builder has
        // returned.
        auto* cancel = textButton({.label = "Batalkan", .onTap = [sheet] { sheet->close(false); }, .height = 48});
        auto* confirm = filledButton({.id = "confirmSheet.confirm",
                                      .label = options.confirm,
                                      .onTap = [sheet] { sheet->close(true); },
                                      .color = options.danger ? colors::danger : colors::primary});
        return column({.gap = 8}, {text(options.title, {.size = 18, .weight = 800}),
                                   text(options.message, {.color = colors::muted}),
                                   row({.gap = 12, .padding = {0, 14, 0, 0}}, {expanded(cancel), expanded(confirm)})});
    }));
}

} // namespace dg
