/*
 * Ties each of the two stock take paths to the view that is shown for it.
 */
#include "feature/opname_stock/opname_stock_route.h"

#include "feature/opname_stock/view/v_opname_stock_main.h"
#include "feature/opname_stock/view/v_opname_stock_success.h"

namespace dg {

RouteList OpnameStockRoute::routes()
{
    return {
        ui::routeTo<VOpnameStockMain>(main),
        ui::routeTo<VOpnameStockSuccess>(success),
    };
}

} // namespace dg
