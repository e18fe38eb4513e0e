/*
 * Binds the two customer paths to the views that are built when those paths are pushed.
 */
#include "feature/customer/customer_route.h"

#include "feature/customer/view/v_customer_add.h"
#include "feature/customer/view/v_customer_list.h"

namespace dg {

RouteList CustomerRoute::routes()
{
    return {
        ui::routeTo<VCustomerList>(list),
        ui::routeTo<VCustomerAdd>(add),
    };
}

} // namespace dg
