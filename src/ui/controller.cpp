#include "ui/controller.h"

#include "ui/navigator.h"

namespace dg::detail {

std::shared_ptr<Controller> findController(std::type_index type)
{
    const RouteRef building = Route::building();
    const auto routes = Navigator::routes();
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
        // A page that is open twice shows two different things.
        const bool isTwin = *route != building && building->isOpen() && (*route)->name() == building->name();
        if (auto controller = (*route)->controller(type); controller && !isTwin)
            return controller;
    }
    return nullptr;
}

} // namespace dg::detail
