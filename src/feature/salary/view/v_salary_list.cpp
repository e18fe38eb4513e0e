/*
 * Shows the salary slips as a paged grid of tiles, each with its month, store, total and status. A
 * tap opens the detail page by the slip's id.
 */
#include "feature/salary/view/v_salary_list.h"

#include "core/widget/kit.h"
#include "feature/salary/controller/c_salary_list.h"
#include "feature/salary/salary_route.h"
#include "feature/salary/widget/w_slip_status.h"

namespace dg {

using namespace ui;

namespace {

QWidget* slipTile(const SalaryModel& slip)
{
    auto* period = column({.gap = 2}, {text(Formatter::month(slip.date), {.size = 15, .weight = 700, .maxLines = 1}),
                                       caption(orDash(slip.store), 1)});
    auto* total = column(
        {.gap = 4, .align = Align::end},
        {text(Formatter::currency(slip.total), {.size = 15, .weight = 800, .fit = true}), WSlipStatus(slip.status)});
    // A slip without an id gets an empty action, as there is no detail to ask for. The id is
    // copied into the handler, because the tap comes long after this call.
    return WPanel({.padding = 14, .onTap = slip.id ? [id = *slip.id] { spawn(SalaryRoute::toDetail(id)); } : Action()},
                  row({.gap = 12}, {WIconBadge(icons::payments.outlined(), WTone::primary), expanded(period), total}));
}

} // namespace

QWidget* VSalaryList::build()
{
    return page({.title = "Gaji Pegawai"},
                WPagedTiles(putOnce<CSalaryList>(),
                            {.emptyText = "Belum ada data gaji.", .gridMaxExtent = 420, .itemHeight = 88}, slipTile));
}

} // namespace dg
