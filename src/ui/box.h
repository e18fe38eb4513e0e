#pragma once

#include "ui/node.h"
#include "ui/palette.h"
#include "ui/prop.h"

#include <QPainterPath>

namespace dg::ui {

/// `16`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Insets : QMargins {
    constexpr Insets(int all = 0) : QMargins(all, all, all, all) {}
    constexpr Insets(int horizontal, int vertical) : QMargins(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(int left, int top, int right, int bottom) : QMargins(left, top, right, bottom) {}

    constexpr int horizontal() const { return left() + right(); }
    constexpr int vertical() const { return top() + bottom(); }
};

/// `12`, or `{top, bottom}`.
struct Radius {
    constexpr Radius(double all = 0) : top(all), bottom(all) {}
    constexpr Radius(double top, double bottom) : top(top), bottom(bottom) {}

    double top;
    double bottom;

    bool operator==(const Radius&) const = default;
};

/// Fully rounded ends.
constexpr double pill = 999;

QPainterPath roundedPath(const QRectF& rect, Radius radius);

struct BoxStyle {
    QColor color = colors::none;
    QColor border = colors::none;
    double borderWidth = 1;
    Radius radius;
    Insets padding;
    // 0 leaves a size to the child and the parent.
    int width = 0;
    int height = 0;
    int minWidth = 0;
    int minHeight = 0;
    /// On an axis that this does not name, the child fills the box.
    Qt::Alignment align;

    bool operator==(const BoxStyle&) const = default;
};

/// The geometry and the paint of a box, for the widgets that are one.
struct BoxModel {
    int measureWidth() const;
    int measureHeight(int width) const;
    void arrange(const QRect& bounds) const;
    void paint(QPainter& painter, const QRectF& bounds) const;
    /// Takes `next`, and asks for only the layout and paint that it changes: a list of many of these restyles on
    /// each change of what they watch.
    void restyle(QWidget* owner, const BoxStyle& next);

    BoxStyle style;
    QWidget* child = nullptr;
};

/// One child with a fill, a border, padding and size limits. A parent that stretches it overrides its size.
QWidget* box(const BoxStyle& style, QWidget* child = nullptr);
QWidget* box(std::function<BoxStyle()> style, QWidget* child = nullptr);

QWidget* padded(Insets padding, QWidget* child);
QWidget* aligned(Qt::Alignment align, QWidget* child);
QWidget* centered(QWidget* child);
/// Gives the child all of the width up to `width`, and centres it in what is left, or puts it at the side of `align`.
QWidget* maxWidth(int width, QWidget* child, Qt::Alignment align = Qt::AlignHCenter);
/// Empty room along a row or a column.
QWidget* space(int size);
/// A line across a column, or down a row that stretches its children.
QWidget* divider(QColor color = colors::line);
/// A white bordered card.
QWidget* card(Insets padding, QWidget* child);
QWidget* faded(Prop<double> opacity, QWidget* child);

/// Gives a part the identifier by which tests find it.
QWidget* named(const QString& id, QWidget* widget);
QWidget* withToolTip(const QString& text, QWidget* widget);

struct CanvasOptions {
    QSize size;
    /// Reads the observables whose change calls for a new painting.
    Action repaintOn;
};

/// A drawing, antialiased, behind an optional child.
QWidget* canvas(const CanvasOptions& options, std::function<void(QPainter&, const QRectF&)> paint,
                QWidget* child = nullptr);

} // namespace dg::ui
