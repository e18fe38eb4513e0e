#include "feature/pos_cashier/widget/w_round_badge.h"

#include "ui/ui.h"

#include <QPainter>

namespace dg {

using namespace ui;

QWidget* WRoundBadge(Icon symbol, WTone tone, int size)
{
    const auto paint = [=](QPainter& painter, const QRectF& bounds) {
        QRectF circle(0, 0, size, size);
        circle.moveCenter(bounds.center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone.background);
        painter.drawEllipse(circle);
        paintIcon(painter, circle, symbol, size / 2, tone.foreground);
    };
    return canvas({.size = {size, size}}, paint);
}

} // namespace dg
