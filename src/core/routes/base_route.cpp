/*
 * Joins the route lists of the main and auth features into one, main first, keeping the order
 * inside each list.
 */
#include "core/routes/base_route.h"

#include "feature/auth/auth_route.h"
#include "feature/main/main_route.h"

namespace dg {

RouteList BaseRoute::route()
{
    const std::vector<RouteList> features{
        MainRoute::routes(),
        AuthRoute::routes(),
    };
    RouteList all;
    for (const RouteList& routes : features)
        all.insert(all.end(), routes.begin(), routes.end());
    return all;
}

} // namespace dg
