/*
 * Ties each salary path to its page: the list of slips, the detail of one, and the cash advances.
 */
#include "feature/salary/salary_route.h"

#include "feature/salary/view/v_kasbon_list.h"
#include "feature/salary/view/v_salary_detail.h"
#include "feature/salary/view/v_salary_list.h"

namespace dg {

RouteList SalaryRoute::routes()
{
    return {
        ui::routeTo<VSalaryList>(list),
        ui::routeTo<VSalaryDetail>(detail),
        ui::routeTo<VKasbonList>(kasbon),
    };
}

} // namespace dg
