#include "feature/pos_cashier/pos_cashier_route.h"

#include "feature/pos_cashier/view/v_list_order.h"
#include "feature/pos_cashier/view/v_pos_cashier.h"
#include "feature/pos_cashier/view/v_pos_cashier_payment.h"
#include "feature/pos_cashier/view/v_pos_cashier_success.h"
#include "feature/pos_cashier/view/v_pos_cashier_summary.h"
#include "feature/pos_cashier/view/v_pos_search.h"

namespace dg {

RouteList PosCashierRoute::routes()
{
    return {
        ui::routeTo<VPosSearch>(search),
        ui::routeTo<VPosCashierCart>(cart),
        ui::routeTo<VPosCashierListOrder>(listOrder),
        ui::routeTo<VPosCashierOrderDetail>(orderDetail),
        ui::routeTo<VPosCashierPayment>(payment),
        ui::routeTo<VPosCashierSuccess>(success),
        ui::routeTo<VPosCashierSummary>(summary),
    };
}

} // namespace dg
