/*
 * Shows a failure text as a snack bar of the danger type.
 */
#include "core/utils/screen_controller.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

void ScreenController::report(const QString& failure)
{
    WSnackBar::show(failure, WSnackBarType::danger);
}

} // namespace dg
