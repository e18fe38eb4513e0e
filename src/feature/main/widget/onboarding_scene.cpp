/*
 * Paints five short animated illustrations, each a function of one progress value from 0 to 1. The
 * widget keeps that value in t_; its animation feeds setProgress, which asks for a repaint, and
 * paintEvent fits a fixed canvas to the widget and calls the scene that scene_ selects. A scene
 * cuts windows out of the progress with step and hands the shares to rise, pop, popChip and the
 * picture functions. Nothing is remembered between frames, so a frame can be painted at whatever
 * progress, in whatever order. Whether to play, rest empty or rest on the last frame is settled in
 * sync, which runs on construction and when the active flag or the motion setting changes.
 */
#include "feature/main/widget/onboarding_scene.h"

#include "base/observable.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dg {

using namespace ui;

namespace {

using namespace std::chrono_literals;

// The unit of all scene coordinates. Several scenes write 320 and 278 out as numbers, so a new
// size here has to be carried into them too. The widget's aspect of 1.15 is this ratio, 320 / 278,
// rounded.
constexpr QSizeF canvasSize{320, 278};
constexpr QColor successGreen = rgb(0x2E9E5B);
constexpr QColor paleGreen = rgb(0xE3F6EA);
constexpr QColor darkGreen = rgb(0x1F7A43);
constexpr QColor tertiary = rgb(0xF2A33A);

// The scheme's roles, from the palette.
constexpr QColor primary = colors::primary;
constexpr QColor primaryContainer = colors::primaryTint;
constexpr QColor onPrimary = colors::white;
constexpr QColor surface = colors::white;
constexpr QColor onSurface = colors::ink;
constexpr QColor onSurfaceVariant = colors::muted;
constexpr QColor outlineVariant = colors::line;
constexpr QColor errorColor = colors::danger;

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

// For shares that get their curve later: pop, tick and chartPicture ease by themselves, and a
// curved input would be eased twice.
double linear(double x)
{
    return x;
}

// Fast at first, then settling: half the time gives 1 - 0.125 = 0.875 of the way.
double easeOutCubic(double x)
{
    return 1 - std::pow(1 - x, 3);
}

double easeOutQuad(double x)
{
    return 1 - (1 - x) * (1 - x);
}

// Slow at both ends. The two halves meet at x = 0.5, where each formula gives 0.5, so there is no
// jump.
double easeInOut(double x)
{
    return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
}

// Runs past its goal and comes back: 0 at 0, about 1.1 near x = 0.58, and 1 at 1. That suits a
// scale but not an opacity, which must stay within 0 to 1.
double easeOutBack(double x)
{
    constexpr double c1 = 1.70158;
    constexpr double c3 = c1 + 1;
    return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

/// The timing of every part: the share of the run between `start` and `end`, through a curve.
double step(double t, double start, double end, double (*curve)(double) = easeOutCubic)
{
    // Clamping comes before the curve, so a part holds its first state before its window and its
    // last state after it. For example t = 0.3 in a window from 0.2 to 0.4 is a share of 0.5, and
    // easeOutCubic makes it 0.875. The end must be greater than the start, as their difference is
    // the divisor.
    return curve(clamp01((t - start) / (end - start)));
}

QColor withAlpha(QColor color, double alpha)
{
    // Multiplies the alpha instead of replacing it, so a colour that is already translucent gets
    // fainter still.
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QColor blend(QColor from, QColor to, double share)
{
    // Mixes the alpha along with the colours. Callers pass a constant or a share from step, which
    // keeps every channel between its two ends.
    const auto mix = [share](float a, float b) { return a + (b - a) * float(share); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

QFont font(double size, int weight)
{
    return fontFor({.size = size, .weight = weight});
}

// Measures with the same font as drawText but without letter spacing, so spaced text comes out
// wider than this says.
double textWidth(const QString& text, double size, int weight)
{
    return QFontMetricsF(font(size, weight)).horizontalAdvance(text);
}

// The font and the pen stay set on the painter afterwards, so code that draws outlined shapes next
// has to set its own pen.
void drawText(QPainter& p, const QRectF& rect, const QString& text, double size, int weight, QColor color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, double letterSpacing = 0)
{
    QFont shape = font(size, weight);
    shape.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    p.setFont(shape);
    p.setPen(color);
    p.drawText(rect, int(align), text);
}

void drawIcon(QPainter& p, QPointF topLeft, Icon symbol, int size, QColor color)
{
    paintIcon(p, QRectF(topLeft, QSizeF(size, size)), symbol, size, color);
}

// Filling a path ignores the painter's pen and brush, so whatever an earlier drawing left there
// has no effect.
void fillRounded(QPainter& p, const QRectF& rect, double radius, QColor color)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    p.fillPath(path, color);
}

/// A soft shadow, as a few widening layers.
void shadow(QPainter& p, const QRectF& rect, double radius, double alpha, double dy, double blur)
{
    for (int layer = 1; layer <= 4; ++layer) {
        // The layers reach out by an eighth to a half of the blur: a blur of 16 gives 2, 4, 6 and
        // 8. Each carries a quarter of the alpha, so they add up where all four overlap and thin
        // out towards the edge. The radius grows by the same amount to keep the corners parallel.
        const double spread = blur * layer / 8;
        fillRounded(p, rect.translated(0, dy).adjusted(-spread, -spread, spread, spread), radius + spread,
                    withAlpha(Qt::black, alpha / 4));
    }
}

void card(QPainter& p, const QRectF& rect, double radius, QColor color = surface)
{
    shadow(p, rect, radius, 0.10, 6, 14);
    fillRounded(p, rect, radius, color);
}

/// Fades in while it slides from (dx, dy) to its place.
template <class Draw>
void rise(QPainter& p, double progress, double dx, double dy, Draw draw)
{
    if (progress <= 0)
        return;
    p.save();
    // Multiplied into the current opacity, so a part that fades in inside another fading part,
    // like the badge on the receipt, is never stronger than its parent.
    p.setOpacity(p.opacity() * clamp01(progress));
    // The draw function uses final coordinates, and the offset shrinks to zero as progress reaches
    // 1. With dx = 30 and progress 0.875 the part is still 3.75 to the right.
    p.translate(dx * (1 - progress), dy * (1 - progress));
    draw();
    p.restore();
}

/// Grows in about its centre with a slight overshoot.
template <class Draw>
void pop(QPainter& p, double progress, const QRectF& bounds, Draw draw)
{
    if (progress <= 0)
        return;
    p.save();
    p.setOpacity(p.opacity() * clamp01(progress));
    // The overshoot is added here, so callers pass a linear share. The opacity above uses the
    // plain progress, since the scale goes beyond 1.
    const double scale = easeOutBack(progress);
    // Moving the centre to the origin, scaling and moving back keeps the centre in place; scaling
    // alone would drag the part away from the canvas' top left corner.
    p.translate(bounds.center());
    p.scale(scale, scale);
    p.translate(-bounds.center());
    draw();
    p.restore();
}

QSizeF chipSize(const QString& label)
{
    // Padding 10, icon 16, gap 6, the text and padding 10. The text in chip starts at 32, the sum
    // of the first three, so these numbers change together. The height is always 32.
    return {10 + 16 + 6 + textWidth(label, 12, 700) + 10, 7 + 18 + 7};
}

void chip(QPainter& p, QPointF at, Icon symbol, const QString& label, QColor color = primary)
{
    const QRectF rect(at, chipSize(label));
    // Qt limits a corner radius to half the side, so 20 on a height of 32 gives fully round ends.
    card(p, rect, 20);
    drawIcon(p, {rect.left() + 10, rect.top() + 8}, symbol, 16, color);
    drawText(p, QRectF(rect.left() + 32, rect.top(), rect.width() - 32, rect.height()), label, 12, 700, onSurface);
}

/// A chip placed by its distances from the canvas' edges; a negative one is not used.
QRectF placeChip(const QString& label, double left, double top, double right = -1, double bottom = -1)
{
    const QSizeF size = chipSize(label);
    // The left distance wins over the right one, and the top over the bottom. A right of 14 ends
    // the chip at 320 - 14 = 306; a bottom of 30 puts its top at 278 - 30 - 32 = 216.
    const double x = left >= 0 ? left : canvasSize.width() - right - size.width();
    const double y = top >= 0 ? top : canvasSize.height() - bottom - size.height();
    return {QPointF(x, y), size};
}

void popChip(QPainter& p, double progress, const QRectF& place, Icon symbol, const QString& label,
             QColor color = primary)
{
    // Only the top left of the place reaches chip, which measures the label again. The place must
    // therefore come from placeChip with the same label, or the chip would not grow about its own
    // centre.
    pop(p, progress, place, [&] { chip(p, place.topLeft(), symbol, label, color); });
}

void bar(QPainter& p, QPointF at, double width, bool dark)
{
    fillRounded(p, QRectF(at, QSizeF(width, 7)), 4, dark ? withAlpha(onSurface, 0.55) : outlineVariant);
}

void tick(QPainter& p, QPointF at, double progress)
{
    const QRectF circle(at, QSizeF(24, 24));
    p.save();
    p.setPen(QPen(blend(outlineVariant, successGreen, progress), 2));
    // Starts from the green at zero alpha, so the fill only gains strength and does not pass
    // through another hue.
    p.setBrush(blend(withAlpha(successGreen, 0), successGreen, progress));
    // A pen of 2 reaches 1 to each side of its line, so the inset keeps the ring inside the 24 by
    // 24 box.
    p.drawEllipse(circle.adjusted(1, 1, -1, -1));
    // The check waits until the circle has some green behind it. At 0.3 its scale is already about
    // 0.91, so it appears nearly full size, overshoots and settles at 1.
    if (progress > 0.3) {
        const double scale = easeOutBack(progress);
        p.translate(circle.center());
        p.scale(scale, scale);
        // The origin is still the circle's centre here, so the 15 wide icon starts at -7.5.
        paintIcon(p, QRectF(-7.5, -7.5, 15, 15), icons::check, 15, colors::white);
    }
    p.restore();
}

// The pictures.

void shopPicture(QPainter& p, const QRectF& box, double progress)
{
    const double w = box.width();
    const double h = box.height();
    // Takes two corners as shares of the box, not a corner and a size. In a box of 180 by 168 at
    // (70, 62), the body below starts at (84.4, 112.4) and is 151.2 by 110.88.
    const auto at = [&](double x0, double y0, double x1, double y1) {
        return QRectF(box.left() + x0 * w, box.top() + y0 * h, (x1 - x0) * w, (y1 - y0) * h);
    };
    const QRectF body = at(0.08, 0.30, 0.92, 0.96);
    shadow(p, body, 10, 0.5 * 0.35, 4, 16);
    fillRounded(p, body, 10, surface);
    fillRounded(p, at(0.58, 0.58, 0.80, 0.96), 6, primary);
    p.setPen(Qt::NoPen);
    p.setBrush(onPrimary);
    p.drawEllipse(QPointF(box.left() + 0.62 * w, box.top() + 0.78 * h), 3, 3);
    fillRounded(p, at(0.18, 0.58, 0.48, 0.80), 6, primaryContainer);

    // Half the width of one scallop, w / 6, so the arc at its lower end is an exact half circle.
    const double radius = w / 12;
    // The scallops drop one after another, each taking a sixth of the progress. At 0.25 the
    // product is 1.5: the first is fully out, the second halfway, and the rest are skipped.
    for (int i = 0; i < 6; ++i) {
        // Tested before the curve, which gives a hair above 0 at 0 and would draw the bottom of a scallop not yet out.
        const double share = clamp01(6 * progress - i);
        if (share <= 0)
            continue;
        const double side = 0.7 * 0.26 * h * easeOutBack(share);
        const double left = box.left() + i * w / 6;
        const double top = box.top() + 0.14 * h;
        QPainterPath scallop;
        scallop.moveTo(left, top);
        scallop.lineTo(left, top + side);
        // From 180 degrees, the left point, Qt sweeps counterclockwise through the bottom to the
        // right point. The circle's centre lies at top + side, so the arc begins where the line
        // before it ended.
        scallop.arcTo(QRectF(left, top + side - radius, 2 * radius, 2 * radius), 180, 180);
        scallop.lineTo(left + w / 6, top);
        scallop.closeSubpath();
        p.fillPath(scallop, i % 2 == 0 ? primary : surface);
    }
    // Drawn last to cover the upper edges of the scallops: they begin at 0.14 of the height and
    // this beam reaches down to 0.16.
    fillRounded(p, QRectF(box.left() - 2, box.top() + 0.08 * h, w + 4, 0.08 * h), 5, primary);
}

void chartPicture(QPainter& p, const QRectF& box, double bars, double line)
{
    static constexpr double heights[] = {0.35, 0.5, 0.42, 0.66, 0.58, 0.8, 0.95};
    const double slot = box.width() / 7;
    QPolygonF points;
    for (int i = 0; i < 7; ++i) {
        // Column i grows between i / 9 and (i + 1) / 9 of the progress, so the seventh is full at
        // 7 / 9. At 0.5 the value is 4.5: four columns are full and the fifth is at half its time,
        // 0.875 of its height.
        const double grown = easeOutCubic(clamp01(9 * bars - i));
        const double height = box.height() * heights[i] * grown;
        const double width = slot * 0.56;
        const double x = box.left() + i * slot + (slot - width) / 2;
        if (height > 0) {
            QPainterPath column;
            const QRectF rect(x, box.bottom() - height, width, height);
            // A column lower than 8 gets a smaller radius, so its rounding never exceeds half its
            // height.
            column.addRoundedRect(rect, std::min(4.0, height / 2), std::min(4.0, height / 2));
            // This second rectangle fills the lower rounded corners, leaving only the top rounded.
            // The two shapes overlap, and the winding rule counts the overlap as filled, where the
            // default odd-even rule would leave a hole.
            column.addRect(rect.adjusted(0, std::min(4.0, height / 2), 0, 0));
            column.setFillRule(Qt::WindingFill);
            p.fillPath(column.simplified(), i < 6 ? withAlpha(primary, 0.35) : primary);
        }
        // Uses the full height rather than the grown one, so the line has its final shape from the
        // start, 7 above the finished columns.
        points << QPointF(box.left() + i * slot + slot / 2, box.bottom() - heights[i] * box.height() - 7);
    }
    if (line <= 0)
        return;
    QPainterPath path(points.front());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    // The line is revealed by distance along it, not by number of points, so the tip moves evenly
    // over steep and flat parts.
    const double length = path.length() * clamp01(line);
    QPainterPath drawn(points.front());
    double walked = 0;
    QPointF end = points.front();
    for (int i = 1; i < points.size() && walked < length; ++i) {
        const QLineF segment(points[i - 1], points[i]);
        // Whole segments are taken until the remaining distance is shorter than one, which is then
        // cut at that share. Neighbouring points are a slot apart, so no segment has length zero
        // in a box with a width.
        const double part = std::min(segment.length(), length - walked);
        end = segment.pointAt(part / segment.length());
        drawn.lineTo(end);
        walked += part;
    }
    p.save();
    p.setPen(QPen(tertiary, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(drawn);
    p.setPen(Qt::NoPen);
    p.setBrush(tertiary);
    p.drawEllipse(end, 4, 4);
    p.restore();
}

void linkPicture(QPainter& p, double progress)
{
    const double w = canvasSize.width();
    const double h = canvasSize.height();
    QPainterPath arch(QPointF(0.24 * w, 0.6 * h));
    arch.quadTo(QPointF(0.5 * w, 0.02 * h), QPointF(0.76 * w, 0.6 * h));
    p.save();
    QPen dashes(withAlpha(primary, 0.35), 2);
    // Dashes count in pen widths: 2.5 with a pen of 2 is 5 units of line and 5 of gap.
    dashes.setDashPattern({2.5, 2.5});
    p.setPen(dashes);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    // The dot exists only on its way. At exactly 0 and 1, which step returns outside its window,
    // the arch is bare.
    if (progress > 0 && progress < 1) {
        // A percent along a curve is not a share of its length, so the length is converted first;
        // otherwise the dot's speed would vary along the arch.
        const QPointF dot = arch.pointAtPercent(arch.percentAtLength(arch.length() * progress));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(primary, 0.2));
        p.drawEllipse(dot, 9, 9);
        p.setBrush(primary);
        p.drawEllipse(dot, 5, 5);
    }
    p.restore();
}

void barcodePicture(QPainter& p, const QRectF& box, QColor color)
{
    static constexpr int widths[] = {2, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 3, 1, 2, 1, 3, 2, 1, 2, 1, 3, 1, 2};
    double x = box.left() + 4;
    for (const int width : widths) {
        // Ends the row at the margin of a narrow box. The bars and gaps take about 96 units, so
        // all of them fit the 130 wide strip in cashier.
        if (x >= box.right() - 4)
            break;
        p.fillRect(QRectF(x, box.top() + 3, width, box.height() - 6), color);
        x += width + 2.4;
    }
}

// The scenes, on the canvas of 320 by 278.

void welcome(QPainter& p, double t)
{
    const QRectF shop(70, 62, 180, 168);
    if (const double shown = step(t, 0, 0.2); shown > 0) {
        p.save();
        p.setOpacity(shown);
        // Goes from 0.7 to 1 and peaks at about 1.03, as the overshoot applies only to the 0.3
        // that is added.
        const double scale = 0.7 + 0.3 * easeOutBack(step(t, 0, 0.35, linear));
        // Scaling about the middle of the lower edge makes the shop grow up from the ground.
        const QPointF foot(shop.center().x(), shop.bottom());
        p.translate(foot);
        p.scale(scale, scale);
        p.translate(-foot);
        shopPicture(p, shop, step(t, 0.2, 0.5));
        p.restore();
    }
    // Each chip starts 0.14 after the one before and takes 0.2, so two are moving at once for a
    // moment.
    popChip(p, step(t, 0.42, 0.62, linear), placeChip("Kasir", 14, 38), icons::pointOfSale, "Kasir");
    popChip(p, step(t, 0.56, 0.76, linear), placeChip("Stok", -1, 70, 14), icons::inventory2.outlined(), "Stok");
    popChip(p, step(t, 0.70, 0.90, linear), placeChip("Laporan", 22, -1, -1, 30), icons::insights, "Laporan");
    const QRectF sparkle(320 - 26 - 26, 278 - 44 - 26, 26, 26);
    pop(p, step(t, 0.82, 1.0, linear), sparkle,
        [&] { drawIcon(p, sparkle.topLeft(), icons::autoAwesome, 26, tertiary); });
}

void cashier(QPainter& p, double t)
{
    const QRectF phone(34, 22, 150, 234);
    shadow(p, phone, 22, 0.16, 10, 18);
    fillRounded(p, phone, 22, surface);
    p.save();
    p.setPen(QPen(withAlpha(onSurface, 0.75), 4));
    // The frame is inset by 2, half its pen of 4, and its radius is 22 less those 2, so it stays
    // on the phone's edge.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(phone.adjusted(2, 2, -2, -2), 20, 20);
    p.restore();
    const QRectF inner = phone.adjusted(10, 12, -10, -10);

    const QRectF strip(inner.left(), inner.top(), inner.width(), 34);
    barcodePicture(p, strip, withAlpha(onSurface, 0.7));
    // The scanning beam shows only while it moves, so neither the first nor the last frame
    // contains it.
    if (const double s = step(t, 0, 0.2, easeInOut); s > 0 && s < 1)
        p.fillRect(QRectF(strip.left() + 4 + 118 * s, strip.top(), 2.5, strip.height()), errorColor);

    // These prices add up to 38000, the figure that the total below counts up to by itself, so a
    // change here needs one there.
    static const std::tuple<const char*, qint64> items[] = {
        {"Kopi susu", 18000}, {"Roti bakar", 15000}, {"Air mineral", 5000}};
    for (int i = 0; i < 3; ++i) {
        const auto& [name, price] = items[i];
        const double top = strip.bottom() + 8 + i * 27;
        // The rows use the windows 0.16 to 0.34, 0.30 to 0.48 and 0.44 to 0.62. The total stops
        // counting at 0.62 as well, together with the last row.
        rise(p, step(t, 0.16 + 0.14 * i, 0.34 + 0.14 * i), 30, 0, [&] {
            fillRounded(p, QRectF(inner.left(), top, 20, 20), 6, primaryContainer);
            drawIcon(p, {inner.left() + 3.5, top + 3.5}, icons::shoppingBag.outlined(), 13, primary);
            // Drops the three characters of "Rp ", leaving "18.000". This depends on the prefix
            // that sceneRupiah writes.
            const QString amount = sceneRupiah(price).mid(3);
            const double amountWidth = textWidth(amount, 10.5, 600);
            drawText(p, QRectF(inner.left() + 26, top, inner.width() - 30 - amountWidth, 20), name, 10.5, 400,
                     onSurface);
            drawText(p, QRectF(inner.right() - amountWidth, top, amountWidth, 20), amount, 10.5, 600, onSurface);
        });
    }

    const QRectF pay(inner.left(), inner.bottom() - 30, inner.width(), 30);
    // The total and the button are placed upwards from the phone's lower edge, the rows downwards
    // from the strip, so another row would use up the space between them.
    const QRectF total(inner.left(), pay.top() - 8 - 20, inner.width(), 20);
    drawText(p, total, "Total", 11, 400, onSurfaceVariant);
    drawText(p, total, sceneRupiah(std::llround(38000 * step(t, 0.18, 0.62, easeOutQuad))), 14, 800, onSurface,
             Qt::AlignRight | Qt::AlignVCenter);
    fillRounded(p, pay, 9, blend(primary, successGreen, step(t, 0.58, 0.68)));
    // The word changes at 0.62, when the total is complete and the receipt starts to come down,
    // while the button is still turning green.
    drawText(p, pay, t < 0.62 ? "Bayar" : "Lunas", 12, 800, colors::white, Qt::AlignCenter);

    const QRectF receipt(320 - 22 - 112, 64, 112, 126);
    rise(p, step(t, 0.62, 0.86), 0, -46, [&] {
        card(p, receipt, 6);
        const double left = receipt.left() + 10;
        drawText(p, QRectF(left, receipt.top() + 10, 92, 13), "STRUK", 10, 800, onSurface, Qt::AlignCenter, 1.5);
        double y = receipt.top() + 10 + 13 + 8;
        for (const double width : {80.0, 62.0, 72.0}) {
            bar(p, {left, y}, width, false);
            y += 13;
        }
        y += 4;
        bar(p, {left, y}, 86, true);
        y += 7 + 12;
        // Padding, icon and gap make 25, which is also the text's inset below. Measuring the word
        // lets the badge sit centred in the 92 wide column.
        const double badgeWidth = 8 + 13 + 4 + textWidth("Lunas", 10.5, 800) + 8;
        const QRectF badge(left + (92 - badgeWidth) / 2, y, badgeWidth, 21);
        pop(p, step(t, 0.84, 1.0, linear), badge, [&] {
            fillRounded(p, badge, 12, paleGreen);
            drawIcon(p, {badge.left() + 8, badge.top() + 4}, icons::checkCircle, 13, successGreen);
            drawText(p, badge.adjusted(25, 0, 0, 0), "Lunas", 10.5, 800, darkGreen);
        });
    });
}

/// `updated` runs from 0 to 1 while the old number gives way to the new one.
void device(QPainter& p, QPointF at, const QString& label, Icon symbol, double updated)
{
    const QRectF rect(at, QSizeF(136, 94));
    card(p, rect, 14);
    const double left = rect.left() + 12;
    drawIcon(p, {left, rect.top() + 12}, symbol, 16, primary);
    drawText(p, QRectF(left + 22, rect.top() + 12, 90, 16), label, 11, 700, onSurface);
    drawText(p, QRectF(left, rect.top() + 38, 112, 13), "Stok kopi", 10.5, 400, onSurfaceVariant);
    const QRectF number(left, rect.top() + 53, 112, 29);
    const auto figure = [&](const QString& value, QColor color, double shown) {
        if (shown <= 0)
            return;
        p.save();
        p.setOpacity(p.opacity() * shown);
        // The left middle is the fixed point, so both numbers stay aligned with the label above
        // while they change size.
        const QPointF anchor(number.left(), number.center().y());
        p.translate(anchor);
        p.scale(0.6 + 0.4 * shown, 0.6 + 0.4 * shown);
        p.translate(-anchor);
        drawText(p, number, value, 26, 800, color);
        p.restore();
    };
    // The two shares add up to 1: at 0.5 both numbers are half opaque and at 0.8 of their size. At
    // either end one share is 0 and that number is not drawn.
    figure("12", onSurface, 1 - updated);
    figure("11", primary, updated);
}

/// A number that changes at `at` takes 260 ms of the run's 2600 to cross-fade.
double crossFade(double t, double at)
{
    return t < at ? 0.0 : step(t, at, at + 0.1, linear);
}

void syncScene(QPainter& p, double t)
{
    // The dot leaves at 0.3, just after the left device starts to change at 0.28, and arrives at
    // 0.72, when the right one starts. Moving one of these times breaks the link between them. The
    // arch is drawn first so that the cloud and the devices lie over it.
    linkPicture(p, step(t, 0.3, 0.72, easeInOut));
    const QRectF cloud((320 - 58) / 2.0, 20, 58, 46);
    pop(p, step(t, 0, 0.22, linear), cloud, [&] {
        card(p, cloud, 26);
        drawIcon(p, {cloud.left() + 14, cloud.top() + 8}, icons::cloudDone.outlined(), 30, primary);
    });
    rise(p, step(t, 0.05, 0.25), 0, 14,
         [&] { device(p, {16, 278 - 26 - 94}, "HP kasir", icons::smartphone, crossFade(t, 0.28)); });
    rise(p, step(t, 0.12, 0.32), 0, 14, [&] {
        device(p, {320 - 16 - 136, 278 - 26 - 94}, "Toko cabang", icons::storefront.outlined(), crossFade(t, 0.72));
    });
    popChip(p, step(t, 0.24, 0.40, linear), placeChip("Terjual 1", 34, -1, -1, 138), icons::shoppingCartCheckout,
            "Terjual 1");
}

void report(QPainter& p, double t)
{
    const QRectF sales(18, 20, 224, 170);
    rise(p, step(t, 0, 0.2), 0, 14, [&] {
        card(p, sales, 14);
        const double left = sales.left() + 14;
        drawText(p, QRectF(left, sales.top() + 14, 196, 14), "Penjualan hari ini", 11, 400, onSurfaceVariant);
        // Rounding before multiplying by 1000 makes the amount climb in whole thousands up to Rp
        // 2.450.000.
        drawText(p, QRectF(left, sales.top() + 30, 196, 24),
                 sceneRupiah(1000 * std::llround(2450 * step(t, 0.1, 0.6, easeOutQuad))), 19, 800, onSurface);
        // The bars get a linear share because chartPicture eases each one. The last is full at
        // 0.12 + 0.48 * 7 / 9, about 0.49, just before the line starts at 0.5.
        chartPicture(p, QRectF(left, sales.top() + 64, 196, 92), step(t, 0.12, 0.6, linear),
                     step(t, 0.5, 0.85, easeInOut));
    });
    popChip(p, step(t, 0.62, 0.80, linear), placeChip("Bon 3", -1, 46, 12), icons::receipt.outlined(), "Bon 3",
            tertiary);
    popChip(p, step(t, 0.72, 0.90, linear), placeChip("Hadir 4/5", -1, 104, 18), icons::fingerprint, "Hadir 4/5",
            successGreen);
    const QRectF trend(320 - 26 - 46, 278 - 24 - 46, 46, 46);
    pop(p, step(t, 0.82, 1.0, linear), trend, [&] {
        card(p, trend, 30, successGreen);
        drawIcon(p, {trend.left() + 10, trend.top() + 10}, icons::trendingUp, 26, colors::white);
    });
}

void start(QPainter& p, double t)
{
    static const std::pair<Icon, const char*> steps[] = {{icons::login, "Masuk ke akun"},
                                                         {icons::storefront.outlined(), "Pilih toko"},
                                                         {icons::pointOfSale, "Buka kasir"}};
    for (int i = 0; i < 3; ++i) {
        const QRectF rect(44, 30 + i * 60, 232, 48);
        rise(p, step(t, 0.16 * i, 0.16 * i + 0.22), 0, 14, [&] {
            card(p, rect, 14);
            drawIcon(p, {rect.left() + 14, rect.top() + 14}, steps[i].first, 20, primary);
            // The width leaves out the text's inset of 44, the right margin of 14, the tick of 24
            // and a gap of 8, so the text stops short of the tick.
            drawText(p, QRectF(rect.left() + 44, rect.top(), rect.width() - 44 - 14 - 24 - 8, rect.height()),
                     steps[i].second, 13, 700, onSurface);
            // The ticks run from 0.34 to 0.50, 0.51 to 0.67 and 0.68 to 0.84, one at a time, and
            // the badge below starts as the last one ends.
            tick(p, {rect.right() - 14 - 24, rect.top() + 12}, step(t, 0.34 + 0.17 * i, 0.50 + 0.17 * i, linear));
        });
    }
    const double width = 16 + 18 + 8 + textWidth("Siap jualan", 13, 800) + 16;
    const QRectF badge((320 - width) / 2, 278 - 18 - 36, width, 36);
    pop(p, step(t, 0.84, 1.0, linear), badge, [&] {
        card(p, badge, 30, primary);
        drawIcon(p, {badge.left() + 16, badge.top() + 9}, icons::rocketLaunch.outlined(), 18, onPrimary);
        drawText(p, badge.adjusted(42, 0, 0, 0), "Siap jualan", 13, 800, onPrimary);
    });
}

} // namespace

// Groups the digits from the right, so an insertion never shifts a position still to come: 1250000
// becomes 1250.000 and then 1.250.000. Stopping at 0 keeps 500 free of a leading dot. A negative
// amount is shown as Rp 0.
QString sceneRupiah(qint64 amount)
{
    QString digits = QString::number(std::max<qint64>(amount, 0));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return "Rp " + digits;
}

WOnboardingScene::WOnboardingScene(OnboardingScene scene, Prop<bool> active, int maxHeight)
    : scene_(scene), active_(std::move(active)), maxHeight_(maxHeight)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::PointingHandCursor);
    // Runs before the watch is set up, so wasActive_ and wasStill_ hold real values when the
    // callback first compares against them.
    sync(true);
    watch(this, [this] {
        const bool now = active_();
        const bool still = reduceMotion();
        // A change of the active flag plays from the beginning or clears the picture. A change of
        // the motion setting alone does not force a restart, so a finished picture stays as it is.
        if (now != wasActive_)
            sync(true);
        else if (still != wasStill_)
            sync(false);
    });
}

void WOnboardingScene::setMaxHeight(int height)
{
    if (height != maxHeight_) {
        maxHeight_ = height;
        relayout(this);
    }
}

void WOnboardingScene::setProgress(double t)
{
    // update() only schedules a repaint, so several calls in a row can end in a single paint.
    t_ = clamp01(t);
    update();
}

void WOnboardingScene::sync(bool restart)
{
    wasActive_ = active_();
    wasStill_ = reduceMotion();
    // Less motion comes before the active flag, so even an inactive slide then shows its finished
    // picture. The animation is stopped first, as a later tick of it would overwrite the 1.
    if (wasStill_) {
        animation_.stop();
        setProgress(1);
    } else if (wasActive_) {
        // Without a restart it plays only from the empty frame. When motion is allowed again on an
        // active slide, t_ is still 1 and the last frame stays.
        if (restart || t_ == 0)
            animation_.start(2600ms, [this](double t) { setProgress(t); });
    } else {
        // Back to the empty frame, so the slide does not show its old ending when it becomes
        // active again.
        animation_.stop();
        setProgress(0);
    }
}

// Does nothing on an inactive slide or under less motion, so a tap cannot move the picture away
// from the frame that sync chose.
void WOnboardingScene::replay()
{
    if (!reduceMotion() && active_())
        animation_.start(2600ms, [this](double t) { setProgress(t); });
}

void WOnboardingScene::mousePressEvent(QMouseEvent* event)
{
    replay();
    // Accepted even when nothing replays, so the press does not travel on to the parent widget.
    event->accept();
}

void WOnboardingScene::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The largest frame of the fixed aspect that fits, centred across and aligned to the top. A
    // widget of 400 by 300 gets a frame of 345 by 300 that starts at x = 27.5.
    const double height = std::min<double>(this->height(), width() / aspect);
    const QRectF frame((width() - height * aspect) / 2, 0, height * aspect, height);
    QPainterPath shape;
    shape.addRoundedRect(frame, 28, 28);
    QLinearGradient ground(frame.topLeft(), frame.bottomRight());
    ground.setColorAt(0, primaryContainer);
    ground.setColorAt(1, blend(primaryContainer, surface, 0.65));
    p.fillPath(shape, ground);
    // Keeps shadows and parts that slide in from crossing the rounded edge. It is set before the
    // transform because the shape is in widget coordinates.
    p.setClipPath(shape);

    // The smaller ratio is used because the aspect is rounded: for a frame of 345 by 300 they are
    // about 1.078 and 1.079.
    const double scale = std::min(frame.width() / canvasSize.width(), frame.height() / canvasSize.height());
    // Puts the canvas' centre on the frame's centre, after which the scenes draw in canvas units
    // whatever the widget's size.
    p.translate(frame.center());
    p.scale(scale, scale);
    p.translate(-canvasSize.width() / 2, -canvasSize.height() / 2);
    switch (scene_) {
    case OnboardingScene::welcome: welcome(p, t_); break;
    case OnboardingScene::cashier: cashier(p, t_); break;
    case OnboardingScene::sync: syncScene(p, t_); break;
    case OnboardingScene::report: report(p, t_); break;
    case OnboardingScene::start: start(p, t_); break;
    }
}

} // namespace dg
