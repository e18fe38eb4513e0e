/*
 * Binds the three opening balance paths to their views, so that a path pushed by toList(),
 * toForm() or toDetail() leads to its page.
 */
#include "feature/opening_balance/opening_balance_route.h"

#include "feature/opening_balance/view/v_opening_balance_detail.h"
#include "feature/opening_balance/view/v_opening_balance_form.h"
#include "feature/opening_balance/view/v_opening_balance_list.h"

namespace dg {

RouteList OpeningBalanceRoute::routes()
{
    return {
        ui::routeTo<VOpeningBalanceList>(list),
        ui::routeTo<VOpeningBalanceForm>(form),
        ui::routeTo<VOpeningBalanceDetail>(detail),
    };
}

} // namespace dg
