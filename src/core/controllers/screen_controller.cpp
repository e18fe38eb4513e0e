/*
 * Ends a save by closing the open page or, once it has closed, calling `late` if given; also shows
 * failures.
 */
#include "core/controllers/screen_controller.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

void ScreenController::handOver(std::any result, const std::function<void()>& late)
{
    if (route()->isOpen())
        route()->close(std::move(result));
    else if (late)
        late();
}

void ScreenController::report(const QString& failure)
{
    WSnackBar::show(failure, WSnackBarType::danger);
}

} // namespace dg
