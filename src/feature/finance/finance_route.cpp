/*
 * Hands the shell the finance list as a plain widget.
 */
#include "feature/finance/finance_route.h"

#include "feature/finance/view/v_finance_list.h"

namespace dg {

QWidget* FinanceRoute::tab()
{
    return ui::view<VFinanceList>();
}

} // namespace dg
