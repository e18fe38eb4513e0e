/*
 * Ties the cashier's paths to their pages and leads back from the pages above to the selling
 * screen.
 */
#include "feature/pos_cashier/pos_cashier_route.h"

#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/view/v_list_order.h"
#include "feature/pos_cashier/view/v_pos_cashier.h"
#include "feature/pos_cashier/view/v_pos_cashier_payment.h"
#include "feature/pos_cashier/view/v_pos_cashier_success.h"
#include "feature/pos_cashier/view/v_pos_cashier_summary.h"
#include "feature/pos_cashier/view/v_pos_search.h"

namespace dg {

QWidget* PosCashierRoute::tab()
{
    return ui::view<VPosCashier>();
}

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

void PosCashierRoute::backToCashier()
{
    const RouteRef shell = Navigator::find(MainRoute::main);
    // The cast gives null if the shell holds no such controller; the section is then left as it is
    // and only the pages are closed.
    if (const auto cashier = std::dynamic_pointer_cast<CPosCashier>(shell->controller(typeid(CPosCashier))))
        cashier->deskSection = PosDeskSection::pos;
    // If the shell page is not open, the bottommost open route takes its role, and everything
    // above that is closed.
    if (shell->isOpen())
        shell->closeAbove();
    else if (const auto open = Navigator::routes(); !open.empty())
        open.front()->closeAbove();
}

} // namespace dg
