#include "feature/auth/auth_route.h"

#include "feature/auth/view/v_login.h"

namespace dg {

RouteList AuthRoute::routes()
{
    return {
        ui::routeTo<VLogin>(login),
    };
}

} // namespace dg
