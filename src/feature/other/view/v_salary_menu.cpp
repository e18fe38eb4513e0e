/*
 * Fills the shared menu page with two rows, one for the salary list and one for kasbon, each
 * starting its route's task.
 */
#include "feature/other/view/v_salary_menu.h"

#include "feature/other/widget/w_menu_list.h"
#include "feature/salary/salary_route.h"

namespace dg {

using namespace ui;

QWidget* VSalaryMenu::build()
{
    return WMenuPage("Gaji dan Kasbon",
                     {{"Gaji Pegawai", icons::payments.outlined(), [] { spawn(SalaryRoute::toList()); }},
                      {"Kasbon", icons::requestQuote.outlined(), [] { spawn(SalaryRoute::toKasbon()); }}});
}

} // namespace dg
