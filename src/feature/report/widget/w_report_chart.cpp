/*
 * Draws the report's daily line chart, donut and rank bars, and formats the short amounts they
 * show. The builders at the end turn plain options into widgets: `dailyAxes` and `donutSlices`
 * first work out scales and slices, then the two chart classes paint from them. Pointer events in
 * those classes only change an index and ask for a repaint, and painting and hit testing share the
 * same geometry, so a change to one must be made in the other. `Progress` drives the animations by
 * scaling what is painted.
 */
#include "feature/report/widget/w_report_chart.h"

#include "core/utils/formatter.h"
#include "core/widget/w_tone.h"
#include "core/widget/w_ui.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace dg {

using namespace ui;

namespace {

constexpr Duration animationTime = 150ms;

/// `milli` thousandths of a unit of `divisor`, rounded half up to tenths, or to whole ones from 100 on.
QString shortAmount(qint64 milli, qint64 divisor)
{
    // Integer arithmetic keeps the halves exact. With a divisor of 1,000,000, an amount of
    // 1,250,000 arrives as 1,250,000,000 thousandths and a tenth is 100,000,000 of them; adding
    // half a tenth gives 13 tenths, so "1,3". 2,000,000 gives 20 tenths and drops the decimal:
    // "2".
    const qint64 unit = divisor * 1000;
    if (milli >= 100 * unit)
        return QString::number((milli + unit / 2) / unit);
    const qint64 tenths = (milli + unit / 20) / (unit / 10);
    return tenths % 10 == 0 ? QString::number(tenths / 10)
                            : QString::number(tenths / 10) + ',' + QString::number(tenths % 10);
}

// The small addend lifts a half that floating point left just below itself, so that 12.5 stored a
// hair too low still becomes 13.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5 + 1e-9);
}

/// Linear, from 0 at the start to 1.
class Progress {
public:
    // The callback keeps raw pointers to this object and to the widget, so both must stay in place
    // while the animation runs. Here each `Progress` is a member of the widget it repaints.
    void start(QWidget* widget)
    {
        value_ = 0;
        animation_.start(animationTime, [this, widget](double t) {
            value_ = t;
            widget->update();
        });
    }
    double operator()() const { return value_; }

private:
    // Starts at 1, so that a progress never started reads as finished and paints at full size.
    double value_ = 1;
    Animation animation_;
};

/// Beside the pointer's day, so that it covers none of that day's points, and within `bounds`.
void drawTooltip(QPainter& painter, const QRectF& bounds, double x,
                 const std::vector<std::pair<QString, QColor>>& lines)
{
    constexpr double maxWidth = 120;
    constexpr double pad = 8;
    constexpr double inner = maxWidth - 2 * pad;
    const QFont font = fontFor({.size = 12, .weight = 600});
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    constexpr int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    // Measured with the same font and flags as the drawing below, one rectangle per line, so that
    // the wrapped heights add up to the box.
    double width = 0;
    double height = 0;
    std::vector<QRectF> sizes;
    for (const auto& line : lines) {
        sizes.push_back(metrics.boundingRect(QRectF(0, 0, inner, 1000), flags, line.first));
        width = std::max(width, sizes.back().width());
        height += sizes.back().height();
    }
    // Right of the pointer's day first, then flipped to its left if it would run out. In bounds
    // 240 wide with x at 150, a box of 120 would end at 282, so it moves to 18 to 138.
    QRectF box(x + 12, bounds.top() + 4, std::min(maxWidth, width + 2 * pad), height + 2 * pad);
    if (box.right() > bounds.right())
        box.moveRight(x - 12);
    // Comes after the flip, so that in a chart too narrow for either side the left edge wins and
    // the text starts inside.
    box.moveLeft(std::max(box.left(), bounds.left()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgb(0x1B2430, 235));
    painter.drawRoundedRect(box, 8, 8);
    double y = box.top() + pad;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        painter.setPen(lines[i].second);
        painter.drawText(QRectF(box.left() + pad, y, box.width() - 2 * pad, sizes[i].height()), flags, lines[i].first);
        y += sizes[i].height();
    }
}

class DailyChart final : public Container {
public:
    // `axes_` is computed from `options_`, not from the moved parameter, so `options_` must stay
    // declared before it.
    explicit DailyChart(WDailyChartOptions options)
        : options_(std::move(options)), axes_(dailyAxes(options_.labels, options_.lines))
    {
        // Without tracking, Qt sends move events only while a button is held, and hovering would
        // show nothing.
        setMouseTracking(true);
        setAccessibleName("Grafik harian");
        // The longest line sets the number of days; shorter lines end before the right edge.
        for (const WChartLine& line : options_.lines)
            count_ = std::max(count_, int(line.values.size()));
        progress_.start(this);
    }

private:
    static constexpr int axisWidth = 56;
    static constexpr int axisHeight = 24;

    int measureWidth() const override { return 240; }
    int measureHeight(int) const override { return options_.height; }

    // The area inside the labels: 56 pixels on the left for amounts, 24 below for days, and 8 at
    // the top and right. A widget of 240 by 220 leaves 176 by 188.
    QRectF plot() const { return QRectF(axisWidth, 8, width() - axisWidth - 8, height() - axisHeight - 8); }

    // Maps a day and an amount to pixels; lines, markers and labels all go through it and so stay
    // aligned. With `maxY` 115 and a plot 188 high, 100 stands about 163 pixels above the axis
    // once the animation ends. `maxY` is never 0, as `dailyAxes` uses 1 when no value is positive.
    QPointF pointAt(int index, double value) const
    {
        const QRectF area = plot();
        // A single day goes in the middle, which also avoids dividing by zero.
        const double x = count_ <= 1 ? area.center().x() : area.left() + area.width() * index / (count_ - 1);
        // A negative day stays on the axis; its tooltip still tells the amount.
        const double shown = std::clamp(value, 0.0, axes_.maxY);
        return {x, area.bottom() - area.height() * shown * progress_() / axes_.maxY};
    }

    void paintEvent(QPaintEvent*) override
    {
        if (count_ == 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = plot();
        const QFont axisFont = fontFor({.size = 11});
        painter.setFont(axisFont);
        // Five grid lines at quarters of the height, but only four labels: the top line has none.
        for (int i = 0; i <= 4; ++i) {
            const double y = area.bottom() - area.height() * i / 4;
            painter.setPen(QPen(colors::line, 1));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            if (i < axes_.yLabels.size()) {
                painter.setPen(colors::hint);
                painter.drawText(QRectF(0, y - 9, axisWidth - 8, 18), Qt::AlignRight | Qt::AlignVCenter,
                                 axes_.yLabels[i]);
            }
        }
        painter.setPen(colors::hint);
        // `dailyAxes` lists only indexes that have a label, so the lookup stays in range.
        for (const int x : axes_.xTicks) {
            const QPointF at = pointAt(x, 0);
            painter.drawText(QRectF(at.x() - 24, area.bottom() + 4, 48, axisHeight - 4),
                             Qt::AlignHCenter | Qt::AlignTop, options_.labels[x]);
        }
        for (const WChartLine& line : options_.lines) {
            if (line.values.empty())
                continue;
            QPainterPath path(pointAt(0, line.values[0]));
            for (std::size_t i = 1; i < line.values.size(); ++i)
                path.lineTo(pointAt(int(i), line.values[i]));
            if (line.filled) {
                // A copy of the line, led down to the axis under its last day, back to the first
                // and closed. This `area` hides the outer rectangle, hence the calls to `plot()`
                // for the gradient.
                QPainterPath area = path;
                area.lineTo(pointAt(int(line.values.size()) - 1, 0));
                area.lineTo(pointAt(0, 0));
                area.closeSubpath();
                QLinearGradient fill(0, plot().top(), 0, plot().bottom());
                QColor top = line.color;
                top.setAlphaF(0.25);
                QColor bottom = line.color;
                bottom.setAlphaF(0.02);
                fill.setColorAt(0, top);
                fill.setColorAt(1, bottom);
                painter.fillPath(area, fill);
            }
            painter.setPen(QPen(line.color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            // A single day makes no line: it still shows where it stands.
            if (line.values.size() == 1) {
                painter.setBrush(line.color);
                painter.drawEllipse(pointAt(0, line.values[0]), 2.5, 2.5);
            }
        }
        // Painted last, so that the markers and the tooltip lie over all the lines.
        if (hovered_ >= 0)
            paintHover(painter);
    }

    void paintHover(QPainter& painter)
    {
        const QRectF area = plot();
        const QPointF base = pointAt(hovered_, 0);
        painter.setPen(QPen(colors::lineStrong, 1, Qt::DashLine));
        painter.drawLine(QPointF(base.x(), area.top()), QPointF(base.x(), area.bottom()));
        std::vector<std::pair<QString, QColor>> lines;
        for (const WChartLine& line : options_.lines) {
            // A shorter line may have no value on the hovered day; it gets neither marker nor
            // text.
            if (hovered_ >= int(line.values.size()))
                continue;
            const double value = line.values[std::size_t(hovered_)];
            const QPointF at = pointAt(hovered_, value);
            painter.setPen(QPen(colors::white, 2));
            painter.setBrush(line.color);
            painter.drawEllipse(at, 4.5, 4.5);
            // Bound to its number, so that a narrow tooltip breaks after the label instead.
            QString text = line.label + ": Rp\u00A0" + Formatter::currency(value, false);
            // The day heads the first line that has a value, whichever that is, and shares its
            // colour. One always exists, as the hovered index is below the longest line's length.
            if (lines.empty())
                text = "Tgl " + dayLabel(hovered_) + '\n' + text;
            lines.emplace_back(text, line.filled ? colors::white : rgb(0xFFCC80));
        }
        // Bounded by the whole widget rather than the plot, so the box may reach over the label
        // margins.
        drawTooltip(painter, rect(), base.x(), lines);
    }

    // Falls back to the position counted from 1 when there are fewer labels than days.
    QString dayLabel(int index) const
    {
        return index < options_.labels.size() ? options_.labels[index] : QString::number(index + 1);
    }

    // Many mouse moves fall on the same day; only a change of day repaints.
    void setHovered(int index)
    {
        if (index != hovered_) {
            hovered_ = index;
            update();
        }
    }

    // The nearest day, whatever the pointer's height, or -1 when it is more than 12 pixels beside
    // the plot. With 31 days over 176 pixels, 20 pixels in gives 20 * 30 / 176 = 3.4, so index 3.
    // Within the 12 pixels outside, the clamp picks the first or last day.
    int indexAt(QPointF at) const
    {
        const QRectF area = plot();
        if (count_ == 0 || at.x() < area.left() - 12 || at.x() > area.right() + 12)
            return -1;
        if (count_ == 1)
            return 0;
        return std::clamp(int(std::lround((at.x() - area.left()) * (count_ - 1) / area.width())), 0, count_ - 1);
    }

    void mouseMoveEvent(QMouseEvent* event) override { setHovered(indexAt(event->position())); }
    void mousePressEvent(QMouseEvent* event) override { setHovered(indexAt(event->position())); }
    void leaveEvent(QEvent*) override { setHovered(-1); }

    WDailyChartOptions options_;
    DailyAxes axes_;
    int count_ = 0;
    // -1 while no day is hovered.
    int hovered_ = -1;
    Progress progress_;
};

class Donut final : public Container {
public:
    explicit Donut(std::vector<WChartPart> slices, QString centreLabel)
        : slices_(std::move(slices)), centreLabel_(std::move(centreLabel))
    {
        // The divisor for every span. The slices come from `donutSlices`, which keeps only
        // positive values, so it is 0 just when there are none.
        for (const WChartPart& slice : slices_)
            total_ += slice.value;
        setMouseTracking(true);
        setAccessibleName(centreLabel_ + " " + compactRupiahOr(total_));
        sweep_.start(this);
    }

    int selected() const { return selected_; }

private:
    // The sizes depend on each other: the hole's radius and the thicker ring make 82, which must
    // stay within half the side, 84, or a selected slice would be cut off.
    static constexpr int side = 168;
    static constexpr double hole = 52;
    static constexpr double ring = 24;
    static constexpr double ringSelected = 30;

    bool isRigid() const override { return true; }
    int measureWidth() const override { return side; }
    int measureHeight(int) const override { return side; }

    QPointF centre() const { return QRectF(rect()).center(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF middle = centre();
        // With nothing to share out, a plain ring stands in, and the loop below is skipped because
        // it divides by the total.
        if (total_ <= 0) {
            painter.setPen(QPen(colors::line, ring, Qt::SolidLine, Qt::FlatCap));
            painter.drawEllipse(middle, hole + ring / 2, hole + ring / 2);
        }
        // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree, so 90 is
        // the top and the negative spans run clockwise.
        double start = 90;
        // Two pixels along the middle of the ring, as an angle: 2 / 64 of a radian, about 1.8
        // degrees. A lone slice has no gap, so its ring closes.
        const double gap = slices_.size() > 1 ? 2 / (hole + ring / 2) * 180 / std::numbers::pi : 0;
        for (std::size_t i = 0; i < slices_.size() && total_ > 0; ++i) {
            // Values of 3 and 1 give 270 and 90 degrees at the end of the sweep. The gap is taken
            // from the drawn arc only, while `start` moves by the full span, so later slices keep
            // their places.
            const double span = 360 * slices_[i].value / total_ * sweep_();
            const double thickness = int(i) == selected_ ? ring + (ringSelected - ring) * grow_() : ring;
            // The pen is centred on its arc, so the radius grows by half the thickness: the inner
            // edge stays at the hole and a selected slice thickens outwards.
            const double radius = hole + thickness / 2;
            const QRectF arc(middle.x() - radius, middle.y() - radius, 2 * radius, 2 * radius);
            painter.setPen(QPen(donutColor(i), thickness, Qt::SolidLine, Qt::FlatCap));
            painter.drawArc(arc, int(std::lround((start - gap / 2) * 16)),
                            int(std::lround(-std::max(0.0, span - gap) * 16)));
            start -= span;
        }
        const bool named = selected_ >= 0 && selected_ < int(slices_.size());
        const QString label = named ? slices_[std::size_t(selected_)].label : centreLabel_;
        const QString value = compactRupiahOr(named ? slices_[std::size_t(selected_)].value : total_);
        const double inner = 2 * hole - 16;
        QFont labelFont = fontFor({.size = 12});
        painter.setFont(labelFont);
        painter.setPen(colors::muted);
        painter.drawText(QRectF(middle.x() - inner / 2, middle.y() - 22, inner, 18), Qt::AlignCenter,
                         QFontMetricsF(labelFont).elidedText(label, Qt::ElideRight, inner));
        QFont valueFont = fontFor({.size = 16, .weight = 700});
        // Shrinks the amount a point at a time until it fits the 88 pixels inside the hole, and
        // stops at 8 even if it is still wider.
        for (double size = 16; size > 8 && QFontMetricsF(valueFont).horizontalAdvance(value) > inner; size -= 1)
            valueFont = fontFor({.size = size - 1, .weight = 700});
        painter.setFont(valueFont);
        painter.setPen(colors::ink);
        painter.drawText(QRectF(middle.x() - inner / 2, middle.y() - 2, inner, 24), Qt::AlignCenter, value);
    }

    int sliceAt(QPointF at) const
    {
        const QPointF offset = at - centre();
        const double distance = std::hypot(offset.x(), offset.y());
        // The outer limit is that of a selected slice for all of them, so a slice that has
        // thickened keeps the pointer on its new edge.
        if (total_ <= 0 || distance < hole || distance > hole + ringSelected)
            return -1;
        // Clockwise from the top, as the slices are drawn.
        double angle = std::atan2(offset.x(), -offset.y()) * 180 / std::numbers::pi;
        // `atan2` gives -180 to 180 with 0 at the top, so the left half needs a full turn added.
        // Straight left is -90, which becomes 270; with values of 3 and 1 that is where the second
        // slice begins.
        if (angle < 0)
            angle += 360;
        double start = 0;
        for (std::size_t i = 0; i < slices_.size(); ++i) {
            start += 360 * slices_[i].value / total_;
            if (angle < start)
                return int(i);
        }
        // Rounding may leave the last sum just under 360; an angle in that sliver belongs to the
        // last slice.
        return int(slices_.size()) - 1;
    }

    void select(int index)
    {
        if (index == selected_)
            return;
        selected_ = index;
        // Growth starts over for each newly selected slice. Clearing the selection starts nothing,
        // so the `update` at the end is what repaints the ring then.
        if (index >= 0)
            grow_.start(this);
        const bool named = index >= 0 && index < int(slices_.size());
        // Keeps the name for assistive tools in step with the text painted in the centre.
        setAccessibleName(named ? slices_[std::size_t(index)].label + " "
                                      + compactRupiahOr(slices_[std::size_t(index)].value)
                                : centreLabel_ + " " + compactRupiahOr(total_));
        update();
    }

    void mouseMoveEvent(QMouseEvent* event) override { select(sliceAt(event->position())); }
    void mousePressEvent(QMouseEvent* event) override { select(sliceAt(event->position())); }
    // Letting go clears the name even with the pointer still on the slice; the next move selects
    // it again.
    void mouseReleaseEvent(QMouseEvent*) override { select(-1); }
    void leaveEvent(QEvent*) override { select(-1); }

    std::vector<WChartPart> slices_;
    QString centreLabel_;
    double total_ = 0;
    int selected_ = -1;
    Progress sweep_;
    Progress grow_;
};

QWidget* dot(QColor color, int size)
{
    return box({.color = color, .radius = pill, .width = size, .height = size});
}

} // namespace

// Gives "-" for no value, a NaN or an infinity. The size is rounded without its sign, so
// -1,250,000 gives "-Rp 1,3 jt", the mirror of the positive amount. Because the unit comes first,
// 999,960 stays in thousands and reads "Rp 1000 rb".
QString compactRupiah(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return "-";
    const QString sign = *value < 0 ? "-" : "";
    const double a = std::abs(*value);
    // Whole thousandths for `shortAmount`; they fit a `qint64` for amounts up to about 9.2e15.
    const auto milli = qint64(std::llround(a * 1000));
    if (a >= 1e9)
        return sign + "Rp " + shortAmount(milli, 1'000'000'000) + " M";
    if (a >= 1e6)
        return sign + "Rp " + shortAmount(milli, 1'000'000) + " jt";
    if (a >= 1e3)
        return sign + "Rp " + shortAmount(milli, 1'000) + " rb";
    return Formatter::currency(*value);
}

// Ring and legend both ask by slice index, which keeps their colours matched. Index 7 starts the
// palette over; the default `top` of 5 gives at most six slices, so none repeats.
QColor donutColor(std::size_t index)
{
    static const std::array<QColor, 7> palette{WTone::primary.foreground,
                                               WTone::success.foreground,
                                               WTone::warning.foreground,
                                               rgb(0x7C4DFF),
                                               rgb(0x4FC3F7),
                                               WTone::danger.foreground,
                                               rgb(0x9AA5B4)};
    return palette[index % palette.size()];
}

std::vector<WChartPart> donutSlices(const std::vector<WChartPart>& parts, int top)
{
    std::vector<WChartPart> slices;
    std::ranges::copy_if(parts, std::back_inserter(slices), [](const WChartPart& part) { return part.value > 0; });
    // Stable, so that equal parts keep the order they were given in.
    std::ranges::stable_sort(slices, std::greater(), &WChartPart::value);
    if (int(slices.size()) > top) {
        WChartPart rest{"Lainnya", 0, {}};
        // Summed before the resize below drops these parts. With `top` 2, values of 50, 30, 10 and
        // 5 become 50, 30 and a rest of 15. The rest stays last even when it is the largest.
        for (auto it = slices.begin() + top; it != slices.end(); ++it)
            rest.value += it->value;
        slices.resize(std::size_t(top));
        slices.push_back(rest);
    }
    return slices;
}

// Each share is rounded by itself, so a column need not add up to 100: three equal parts read 33%
// each. One of 8 is 12.5 and reads "13%".
QString shareText(double value, double total)
{
    return total > 0 ? QString::number(roundHalfUp(value * 100 / total)) + "%" : "-";
}

DailyAxes dailyAxes(const QStringList& labels, const std::vector<WChartLine>& lines)
{
    int count = 0;
    double top = 0;
    for (const WChartLine& line : lines) {
        count = std::max(count, int(line.values.size()));
        for (const double value : line.values)
            top = std::max(top, value);
    }
    DailyAxes axes;
    // Leaves 15% of air above the highest value. A highest value of 1,000,000 gives a top of
    // 1,150,000, and the labels above the lowest read "288 rb", "575 rb" and "863 rb".
    axes.maxY = top > 0 ? top * 1.15 : 1;
    for (int i = 0; i < 4; ++i) {
        QString text = compactRupiah(axes.maxY * i / 4);
        text.replace(text.indexOf("Rp "), text.contains("Rp ") ? 3 : 0, QString());
        axes.yLabels.push_back(text);
    }
    // Up to 10 days are all labelled; beyond that the step is a sixth of the count, rounded up,
    // for at most six labels. 31 days give a step of 6 and the indexes 0, 6, 12, 18, 24 and 30.
    const int step = count > 10 ? (count + 5) / 6 : 1;
    for (int x = 0; x < count; x += step) {
        if (x < labels.size())
            axes.xTicks.push_back(x);
    }
    return axes;
}

QWidget* WDailyChart(const WDailyChartOptions& options)
{
    Children legend;
    for (const WChartLine& line : options.lines)
        legend.push_back(WLegendDot(line.color, line.label));
    return column({.gap = 10}, {new DailyChart(options), wrap(16, legend)});
}

QWidget* WLegendDot(QColor color, const QString& label)
{
    return row({.gap = 6}, {dot(color, 10), text(label, {.size = 12.5, .color = colors::muted})});
}

// Bars are measured against the largest part, not the sum, and ranks follow the order given, so
// the caller must sort. Values of 200 and 50 fill the whole bar and a quarter of it. `valueText`
// must be set, as calling an empty `std::function` throws.
QWidget* WRankBars(const WRankBarsOptions& options)
{
    double max = 0;
    for (const WChartPart& part : options.parts)
        max = std::max(max, part.value);
    Children entries;
    int rank = 0;
    for (const WChartPart& part : options.parts) {
        // A negative part counts as 0, and so do all of them when none is positive.
        const double share = max > 0 ? std::clamp(part.value / max, 0.0, 1.0) : 0;
        const QColor color = options.color;
        auto* bar = canvas({.size = {0, 8}}, [share, color](QPainter& painter, const QRectF& area) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors::line);
            painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
            if (share > 0) {
                QRectF filled = area;
                // At least as wide as the bar is high, so that a tiny share is still a round dot;
                // a share of 0 draws no fill at all.
                filled.setWidth(std::max(area.height(), area.width() * share));
                painter.setBrush(color);
                painter.drawRoundedRect(filled, area.height() / 2, area.height() / 2);
            }
        });
        auto* head =
            row({.gap = 0},
                {box({.width = 22}, text(QString::number(++rank), {.size = 13, .weight = 700, .color = colors::muted})),
                 expanded(row({.gap = 12}, {expanded(text(part.label, {.size = 14, .weight = 500, .maxLines = 1})),
                                            text(options.valueText(part.value), {.size = 14, .weight = 700})}))});
        // The left padding equals the width of the rank's box, so the bar starts under the label.
        auto* foot =
            padded({22, 0, 0, 0},
                   row({.gap = 8}, {expanded(bar), part.sublabel.isEmpty() ? nullptr : caption(part.sublabel, 1)}));
        entries.push_back(column({.gap = 6}, {head, foot}));
    }
    return column({.gap = 14}, entries);
}

QWidget* WDonutChart(const WDonutChartOptions& options)
{
    const std::vector<WChartPart> slices = donutSlices(options.parts, options.top);
    // Includes what went into the rest slice, so the shares are of all positive parts.
    double total = 0;
    for (const WChartPart& slice : slices)
        total += slice.value;
    // A function rather than a widget, so that each layout built below gets its own legend. It
    // holds copies of the slices and does not depend on `options` living on.
    const auto legend = [=] {
        Children rows;
        for (std::size_t i = 0; i < slices.size(); ++i)
            rows.push_back(row({.gap = 10},
                               {dot(donutColor(i), 10), expanded(text(slices[i].label, {.size = 13.5, .maxLines = 1})),
                                text(shareText(slices[i].value, total), {.size = 13.5, .weight = 700})}));
        return column({.gap = 10}, rows);
    };
    const QString centre = options.centreLabel;
    // The width is reduced to 1 or 0 before it reaches the builder: from 380 pixels the legend
    // stands beside the ring, below that under it.
    return byWidth([](int width) { return width >= 380 ? 1 : 0; },
                   [=](int wide) {
                       auto* chart = new Donut(slices, centre);
                       return wide ? row({.gap = 20}, {chart, expanded(legend())})
                                   : column({.gap = 12}, {aligned(Qt::AlignHCenter, chart), legend()});
                   });
}

// Keeps no month itself: the buttons pass -1 or 1 to `onShift`, and the title changes once the
// caller has moved `month`.
QWidget* WMonthSwitcher(Prop<QDate> month, std::function<void(int)> onShift)
{
    const QDate today = Clock::today();
    // Compares the year as well, so that the same month of an earlier year still lets the user go
    // forward.
    const auto isCurrent = [month, today] {
        const QDate shown = month();
        return shown.year() == today.year() && shown.month() == today.month();
    };
    return WPanel({.padding = {8, 6}},
                  row({.gap = 8}, {iconButton({.id = "month.previous",
                                               .icon = icons::chevronLeft,
                                               .toolTip = "Bulan sebelumnya",
                                               .onTap = [onShift] { onShift(-1); },
                                               .color = colors::ink}),
                                   expanded(text([month] { return Formatter::month(month()); },
                                                 {.size = 15, .weight = 700, .align = Qt::AlignHCenter})),
                                   iconButton({.id = "month.next",
                                               .icon = icons::chevronRight,
                                               .toolTip = "Bulan berikutnya",
                                               .onTap = [onShift] { onShift(1); },
                                               .enabled = [isCurrent] { return !isCurrent(); },
                                               .color = colors::ink})}));
}

} // namespace dg
