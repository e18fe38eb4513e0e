/*
 * Builds the finance page of one month: a header with arrows that change the month, and below it a
 * line chart and four totals. The arrows call shiftMonth on the controller, and `figures` turns
 * the controller's state into a spinner, a failure with a retry, or the numbers. The header stands
 * outside that switch, so the month can still be changed after a failure.
 */
#include "feature/report/view/v_report_finance.h"

#include "core/widget/kit.h"
#include "feature/report/controller/c_report_finance.h"
#include "feature/report/widget/w_line_chart.h"

namespace dg {

using namespace ui;

namespace {

using Finance = std::shared_ptr<CReportFinance>;

// A missing list becomes an empty one, so its line has no points and the other line is still
// drawn.
std::vector<double> numbers(const std::optional<std::vector<Number>>& values)
{
    std::vector<double> result;
    for (const Number& value : values.value_or(std::vector<Number>()))
        result.push_back(double(value));
    return result;
}

QWidget* header(const Finance& c)
{
    return WPanel({.padding = {8, 6}},
                  row({.gap = 8}, {iconButton({.id = "month.previous",
                                               .icon = icons::chevronLeft,
                                               .toolTip = "Bulan sebelumnya",
                                               .onTap = [c] { c->shiftMonth(-1); },
                                               .color = colors::ink}),
                                   expanded(text([c] { return "Periode: " + Formatter::month(c->month()); },
                                                 {.size = 15, .weight = 700, .align = Qt::AlignHCenter})),
                                   iconButton({.id = "month.next",
                                               .icon = icons::chevronRight,
                                               .toolTip = "Bulan berikutnya",
                                               .onTap = [c] { c->shiftMonth(1); },
                                               .color = colors::ink})}));
}

QWidget* figures(const Finance& c)
{
    const Status status = c->status();
    // The spinner is only for a load without earlier totals; while `monthly` has a value, a reload
    // leaves the figures standing. A failure replaces them in either case.
    if (status.isLoading() && !c->monthly())
        return box({.height = 200}, spinner());
    if (status.isError())
        return failurePlaceholder(status.message(), [c] { spawn(c->load()); });
    // The series and the totals are separate answers, and either may be absent here. An empty
    // model stands in, which gives a chart without points or totals of 0.
    const AnalisisModel series = c->analisis().value_or(AnalisisModel());
    const DashboardMonthlyModel month = c->monthly().value_or(DashboardMonthlyModel());
    QStringList labels;
    for (const QString& label : series.tanggal.orEmpty())
        labels.push_back(label);
    const auto money = [](const std::optional<Number>& figure) {
        return Formatter::currency(figure.value_or(Number(0)));
    };
    return column(
        {.gap = 16},
        {WSection("Grafik Penjualan", {WLineChart({.series = {{"Penjualan", numbers(series.penjualan), colors::primary},
                                                              {"Dikembalikan", numbers(series.retur), colors::danger}},
                                                   .labels = labels})}),
         WGrid(Breakpoints::isTablet() ? 4 : 2, 12,
               {WStatCard("Penjualan", money(month.sale), WTone::primary, icons::trendingUp),
                WStatCard("Dikembalikan", money(month.returSale), WTone::warning, icons::undo),
                WStatCard("Pemasukan", money(month.cashInt), WTone::success, icons::southWest),
                WStatCard("Pengeluaran", money(month.cashOut), WTone::danger, icons::northEast)})});
}

} // namespace

QWidget* VReportFinance::build()
{
    const auto c = putOnce<CReportFinance>();
    // `figures` is called inside the function given to dynamic. Called directly, it would fix the
    // page to the state at build time, such as the first spinner.
    return page({.title = "Laporan Keuangan"},
                scrollView({.padding = 16, .onRefresh = [c] { return c->load(); }},
                           WMaxWidth(880, column({.gap = 16}, {header(c), dynamic([c] { return figures(c); })}))));
}

} // namespace dg
