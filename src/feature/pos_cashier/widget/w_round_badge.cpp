/*
 * Draws two small marks: an icon centred on a filled circle, painted by hand on a canvas, and a
 * count pill assembled from widgets that asks its callback for the number.
 */
#include "feature/pos_cashier/widget/w_round_badge.h"

#include "ui/ui.h"

#include <QPainter>

namespace dg {

using namespace ui;

QWidget* WRoundBadge(Icon symbol, WTone tone, int size)
{
    // Captures by value, since the canvas keeps the function and paints after this call has
    // returned.
    const auto paint = [=](QPainter& painter, const QRectF& bounds) {
        QRectF circle(0, 0, size, size);
        circle.moveCenter(bounds.center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone.background);
        painter.drawEllipse(circle);
        // The icon takes half the diameter, so 72 gives an icon of 36.
        paintIcon(painter, circle, symbol, size / 2, tone.foreground);
    };
    return canvas({.size = {size, size}}, paint);
}

QWidget* WCountBadge(std::function<int()> count, int margin)
{
    // The corner is the stack's to place, so it holds the badge and not the other way round.
    return floating(Qt::AlignTop | Qt::AlignRight, margin,
                    when([count] { return count() > 0; },
                         [count] {
                             // A minimum width of 18 keeps a one-digit count from shrinking to a
                             // sliver; longer numbers widen the pill.
                             return box({.color = colors::danger,
                                         .radius = pill,
                                         .padding = {5, 1},
                                         .minWidth = 18,
                                         .align = Qt::AlignCenter},
                                        text([count] { return QString::number(count()); },
                                             {.size = 10, .weight = 700, .color = colors::white}));
                         }));
}

} // namespace dg
