/*
 * Draws one or more series as lines over a grid, with the end labels and a legend below.
 * WLineChart lays out the parts and gives LineArea its own copy of the series; LineArea keeps the
 * proportions and paints. The series share one vertical scale, so their heights can be compared.
 */
#include "feature/report/widget/w_line_chart.h"

#include <QPainter>
#include <QPainterPath>

namespace dg {

using namespace ui;

namespace {

/// 16 by 9, whatever the width.
class LineArea final : public Container {
public:
    explicit LineArea(std::vector<WChartSeries> series) : series_(std::move(series)) { setAccessibleName("Grafik"); }

private:
    int measureWidth() const override { return 240; }
    // Whole numbers, rounded down: a width of 240 gives 135, and 250 gives 140.
    int measureHeight(int width) const override { return width * 9 / 16; }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half a line, so that the top and bottom lines are whole.
        const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
        const double w = area.width();
        const double h = area.height();
        painter.setPen(QPen(colors::line, 1));
        // Five lines, at 0, 1, 2, 3 and 4 quarters of the height.
        for (int i = 0; i <= 4; ++i)
            painter.drawLine(QPointF(area.left(), area.top() + h * i / 4),
                             QPointF(area.right(), area.top() + h * i / 4));
        // The largest value over all series. Starting from 0 means that negative values never set
        // the scale.
        double top = 0;
        for (const WChartSeries& each : series_) {
            for (const double value : each.values)
                top = std::max(top, value);
        }
        // Without a value above 0 only the grid is drawn, and the division by top further down is
        // never reached.
        if (top <= 0)
            return;
        for (const WChartSeries& each : series_) {
            if (each.values.empty())
                continue;
            // In an area 200 wide and 100 high with a top of 10, the values 0, 5 and 10 fall at x
            // 0, 100 and 200 and at y 100, 50 and 0, as y grows downwards. Negative values are
            // drawn on the bottom line. A single value is placed at x 0, since len - 1 would be 0.
            const auto len = double(each.values.size());
            const auto at = [&](std::size_t j) {
                const double x = len > 1 ? j * w / (len - 1) : 0;
                return QPointF(area.left() + x, area.top() + h - std::max(0.0, each.values[j]) * h / top);
            };
            QPainterPath path(at(0));
            for (std::size_t j = 1; j < each.values.size(); ++j)
                path.lineTo(at(j));
            painter.setPen(QPen(each.color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
    }

    std::vector<WChartSeries> series_;
};

} // namespace

QWidget* WLineChart(const WLineChartOptions& options)
{
    Children legend;
    for (const WChartSeries& each : options.series)
        legend.push_back(row({.gap = 4}, {box({.color = each.color, .radius = 3, .width = 12, .height = 12}),
                                          text(each.label, {.size = 13, .color = colors::muted})}));
    // Only the first and the last label are shown, at the two ends. A single label is not
    // repeated, and without labels there is no row.
    QWidget* ends = nullptr;
    if (!options.labels.isEmpty())
        ends = row({.justify = Justify::spaceBetween},
                   {caption(options.labels.front(), 1),
                    options.labels.size() > 1 ? caption(options.labels.back(), 1) : nullptr});
    return column({.gap = 4}, {new LineArea(options.series), ends, space(4), wrap(16, legend)});
}

} // namespace dg
