#include "feature/pos_cashier/pos_cashier_route.h"

namespace dg {

RouteList PosCashierRoute::routes()
{
    return {};
}

} // namespace dg
