/*
 * Shows the logo and a spinner on white, and puts the controller in place as the page is built.
 */
#include "feature/main/view/v_splash_screen.h"

#include "feature/main/controller/c_splash_screen.h"
#include "ui/ui.h"

namespace dg {

using namespace ui;

QWidget* VSplashScreen::build()
{
    // The result is dropped because the page reads nothing from the controller.
    putOnce<CSplashScreen>();
    return page({.background = colors::white},
                column({.gap = 28, .align = Align::center, .justify = Justify::center},
                       {assetImage("assets/logo.png", {140, 0}), spinner({.size = 24, .stroke = 2.5})}));
}

} // namespace dg
