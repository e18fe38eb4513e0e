#pragma once

#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/prop.h"

#include <QFont>

class QPainter;

namespace dg::ui {

struct TextStyle {
    double size = 14;
    /// 400 is normal, 700 bold.
    int weight = 400;
    Prop<QColor> color = colors::ink;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    /// What does not fit is cut with an ellipsis. 0 is no limit.
    int maxLines = 0;
    /// One line, in smaller letters where it would not fit. For amounts, which must never be cut.
    bool fit = false;
    bool italic = false;
    bool strikeOut = false;
    bool monospace = false;
    double letterSpacing = 0;
};

/// At the style's own size, for a drawing that scales as a whole.
QFont fontFor(const TextStyle& style);
/// Grown as the user's text size asks, within the limit in force (`TextScaleLimit`).
QFont scaledFontFor(const TextStyle& style);

/// A part whose letters follow the user's text size by themselves: every one is told of a change, without a watch of
/// its own, since a screen holds thousands of texts.
class FollowsTextScale {
public:
    FollowsTextScale();
    FollowsTextScale(const FollowsTextScale&) = delete;
    FollowsTextScale& operator=(const FollowsTextScale&) = delete;
    virtual ~FollowsTextScale() = default;

    virtual void followTextScale() = 0;

protected:
    /// The limit that was in force where the part was made.
    double scaleLimit() const { return limit_; }

private:
    double limit_;
};

/// Always plain text, whatever it holds. An empty one takes no room.
QWidget* text(Prop<QString> content, const TextStyle& style = {});
/// Secondary text.
QWidget* caption(Prop<QString> content, int maxLines = 0);

QWidget* icon(Prop<Icon> symbol, int size = 24, Prop<QColor> color = colors::muted);
/// Centred in `rect`.
void paintIcon(QPainter& painter, const QRectF& rect, Icon symbol, int size, QColor color);

} // namespace dg::ui
