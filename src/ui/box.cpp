#include "ui/box.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace dg::ui {
namespace {

class Box final : public Container {
public:
    Box(const BoxStyle& style, QWidget* child) : model_{style, attach(this, child)} {}

    void restyle(const BoxStyle& style) { model_.restyle(this, style); }

    bool isEmpty() const override { return model_.child && ui::isEmpty(model_.child) && !model_.style.height; }
    bool isRigid() const override { return model_.style.width > 0; }

private:
    int measureWidth() const override { return model_.measureWidth(); }
    int measureHeight(int width) const override { return model_.measureHeight(width); }
    void arrange() override { model_.arrange(rect()); }

    void paintEvent(QPaintEvent*) override
    {
        if (model_.style.color.alpha() == 0 && model_.style.border.alpha() == 0)
            return;
        QPainter painter(this);
        model_.paint(painter, rect());
    }

    BoxModel model_;
};

class MaxWidth final : public Wrapper {
public:
    MaxWidth(int limit, QWidget* child, Qt::Alignment align) : Wrapper(child), limit_(limit), align_(align) {}

private:
    int measureWidth() const override { return std::min(limit_, naturalWidth(child())); }
    int measureHeight(int width) const override { return heightFor(child(), std::min(limit_, width)); }

    void arrange() override
    {
        const int inner = std::min(limit_, width());
        const int free = width() - inner;
        const int x = align_ & Qt::AlignLeft ? 0 : align_ & Qt::AlignRight ? free : free / 2;
        place(child(), {x, 0, inner, height()});
    }

    int limit_;
    Qt::Alignment align_;
};

class Canvas final : public Wrapper {
public:
    Canvas(QSize size, std::function<void(QPainter&, const QRectF&)> paint, QWidget* child)
        : Wrapper(child), size_(size), paint_(std::move(paint))
    {}

    bool isEmpty() const override { return false; }
    bool isRigid() const override { return size_.width() > 0; }

private:
    int measureWidth() const override { return std::max(size_.width(), Wrapper::measureWidth()); }
    int measureHeight(int width) const override { return std::max(size_.height(), Wrapper::measureHeight(width)); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paint_(painter, rect());
    }

    QSize size_;
    std::function<void(QPainter&, const QRectF&)> paint_;
};

} // namespace

QPainterPath roundedPath(const QRectF& rect, Radius radius)
{
    const double limit = std::min(rect.width(), rect.height());
    const double top = std::min(2 * radius.top, limit);
    const double bottom = std::min(2 * radius.bottom, limit);
    QPainterPath path(QPointF(rect.left(), rect.top() + top / 2));
    const auto corner = [&](QPointF point, double size, double dx, double dy, int angle) {
        if (size > 0)
            path.arcTo({point.x() - dx * size, point.y() - dy * size, size, size}, angle, -90);
        else
            path.lineTo(point);
    };
    corner(rect.topLeft(), top, 0, 0, 180);
    corner(rect.topRight(), top, 1, 0, 90);
    corner(rect.bottomRight(), bottom, 1, 1, 0);
    corner(rect.bottomLeft(), bottom, 0, 1, 270);
    path.closeSubpath();
    return path;
}

int BoxModel::measureWidth() const
{
    return style.width ? style.width : std::max(style.minWidth, naturalWidth(child) + style.padding.horizontal());
}

int BoxModel::measureHeight(int width) const
{
    if (style.height)
        return style.height;
    int inner = width - style.padding.horizontal();
    if (style.align & Qt::AlignHorizontal_Mask)
        inner = std::min(inner, naturalWidth(child));
    return std::max(style.minHeight, heightFor(child, inner) + style.padding.vertical());
}

void BoxModel::arrange(const QRect& bounds) const
{
    const QRect area = bounds.marginsRemoved(style.padding);
    QSize size = area.size();
    if (style.align & Qt::AlignHorizontal_Mask)
        size.setWidth(std::min(size.width(), naturalWidth(child)));
    if (style.align & Qt::AlignVertical_Mask)
        size.setHeight(std::min(size.height(), heightFor(child, size.width())));
    const QSize free = area.size() - size;
    const int x = style.align & Qt::AlignRight ? free.width() : style.align & Qt::AlignHCenter ? free.width() / 2 : 0;
    const int y = style.align & Qt::AlignBottom    ? free.height()
                  : style.align & Qt::AlignVCenter ? free.height() / 2
                                                   : 0;
    place(child, {area.topLeft() + QPoint(x, y), size});
}

void BoxModel::paint(QPainter& painter, const QRectF& bounds) const
{
    const bool hasBorder = style.border.alpha() > 0;
    if (!hasBorder && style.radius.top == 0 && style.radius.bottom == 0)
        return painter.fillRect(bounds, style.color);

    painter.setRenderHint(QPainter::Antialiasing);
    // The fill reaches the middle of the line, which lies within the bounds on whole pixels. The line is filled as a
    // ring: the raster engine fills one in less than half the time that it strokes the same outline.
    const double line = hasBorder ? style.borderWidth : 0;
    const auto grown = [&](double by) {
        const auto corner = [by](double radius) { return radius > 0 ? std::max(0.0, radius + by) : 0; };
        return Radius(corner(style.radius.top), corner(style.radius.bottom));
    };
    if (style.color.alpha() > 0)
        painter.fillPath(roundedPath(bounds.adjusted(line / 2, line / 2, -line / 2, -line / 2), style.radius),
                         style.color);
    if (hasBorder) {
        QPainterPath ring = roundedPath(bounds, grown(line / 2));
        ring.addPath(roundedPath(bounds.adjusted(line, line, -line, -line), grown(-line / 2)));
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, style.border);
    }
}

void BoxModel::restyle(QWidget* owner, const BoxStyle& next)
{
    if (next == style)
        return;
    const bool paintOnly = next.padding == style.padding && next.width == style.width && next.height == style.height
                           && next.minWidth == style.minWidth && next.minHeight == style.minHeight
                           && next.align == style.align;
    style = next;
    if (!paintOnly)
        relayout(owner);
    owner->update();
}

QWidget* box(const BoxStyle& style, QWidget* child)
{
    return new Box(style, child);
}

QWidget* box(std::function<BoxStyle()> style, QWidget* child)
{
    auto* result = new Box({}, child);
    Prop<BoxStyle>(std::move(style)).bind(result, [result](const BoxStyle& value) { result->restyle(value); });
    return result;
}

QWidget* padded(Insets padding, QWidget* child)
{
    return child ? box({.padding = padding}, child) : nullptr;
}

QWidget* aligned(Qt::Alignment align, QWidget* child)
{
    return child ? box({.align = align}, child) : nullptr;
}

QWidget* centered(QWidget* child)
{
    return aligned(Qt::AlignCenter, child);
}

QWidget* maxWidth(int width, QWidget* child, Qt::Alignment align)
{
    return new MaxWidth(width, child, align);
}

QWidget* space(int size)
{
    return box({.width = size, .height = size});
}

QWidget* divider(QColor color)
{
    return box({.color = color, .width = 1, .height = 1});
}

QWidget* card(Insets padding, QWidget* child)
{
    return box({.color = colors::white, .border = colors::line, .radius = 12, .padding = padding}, child);
}

QWidget* faded(Prop<double> opacity, QWidget* child)
{
    auto* result = new Wrapper(child);
    auto* effect = new QGraphicsOpacityEffect(result);
    result->setGraphicsEffect(effect);
    opacity.bind(result, [effect](double value) {
        effect->setOpacity(value);
        effect->setEnabled(value < 1);
    });
    return result;
}

QWidget* named(const QString& id, QWidget* widget)
{
    widget->setObjectName(id);
    return widget;
}

QWidget* withToolTip(const QString& text, QWidget* widget)
{
    widget->setToolTip(text);
    return widget;
}

QWidget* canvas(const CanvasOptions& options, std::function<void(QPainter&, const QRectF&)> paint, QWidget* child)
{
    auto* result = new Canvas(options.size.expandedTo({0, 0}), std::move(paint), child);
    if (options.repaintOn) {
        watch(result, [result, read = options.repaintOn] {
            read();
            result->update();
        });
    }
    return result;
}

} // namespace dg::ui
