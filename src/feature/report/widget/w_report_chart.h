#pragma once

#include "ui/ui.h"

#include <optional>

// The report's charts, drawn here, with the money text that fits beside them.

namespace dg {

/// "Rp 1,5 jt": halves rounded up, and the unit chosen before rounding. Below a thousand the full amount.
QString compactRupiah(std::optional<double> value);
/// The donut's centre.
inline QString compactRupiahOr(double value)
{
    return compactRupiah(value);
}

struct WChartPart {
    QString label;
    double value = 0;
    /// Of rank bars only.
    QString sublabel;
};

struct WChartLine {
    QString label;
    std::vector<double> values;
    QColor color;
    bool filled = false;
};

struct WChartSeries {
    QString label;
    std::vector<double> values;
    QColor color;
};

/// The colour of slice `index`.
QColor donutColor(std::size_t index);

/// The slices of a donut: positive parts, largest first, and past `top` of them one "Lainnya".
std::vector<WChartPart> donutSlices(const std::vector<WChartPart>& parts, int top);
/// "25%", or "-" of a total of 0.
QString shareText(double value, double total);

/// Where the daily chart puts its labels.
struct DailyAxes {
    double maxY = 1;
    /// From the bottom, without the top one.
    QStringList yLabels;
    /// The indexes labelled along the bottom.
    std::vector<int> xTicks;
};
DailyAxes dailyAxes(const QStringList& labels, const std::vector<WChartLine>& lines);

struct WDailyChartOptions {
    QStringList labels;
    std::vector<WChartLine> lines;
    int height = 220;
};

/// Lines of one value a day, with a tooltip under the pointer and a legend below.
QWidget* WDailyChart(const WDailyChartOptions& options);

struct WRankBarsOptions {
    std::vector<WChartPart> parts;
    std::function<QString(double)> valueText;
    QColor color;
};

QWidget* WRankBars(const WRankBarsOptions& options);

struct WDonutChartOptions {
    std::vector<WChartPart> parts;
    QString centreLabel = "Total";
    int top = 5;
};

/// Hovering a slice names it in the middle.
QWidget* WDonutChart(const WDonutChartOptions& options);

QWidget* WLegendDot(QColor color, const QString& label);

/// A month with the buttons to the one before and after; no further than the current month.
QWidget* WMonthSwitcher(ui::Prop<QDate> month, std::function<void(int)> onShift);

} // namespace dg
