#pragma once

#include "feature/report/widget/w_report_chart.h"

namespace dg {

struct WLineChartOptions {
    std::vector<WChartSeries> series;
    QStringList labels;
};

/// Plain lines across the whole width, each series on its own x scale, and a legend.
QWidget* WLineChart(const WLineChartOptions& options);

} // namespace dg
