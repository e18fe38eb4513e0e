/*
 * Turns a styled box into a button. BoxModel measures, arranges and paints the box, while
 * Pressable adds the tap, the accessible name, the focus rules, and a tint and ring for its state.
 * Style, enabled and checked are bound in the constructor and followed from then on. The
 * pressable() builders create a button only where there is an `onTap`.
 */
#include "ui/pressable.h"

#include "ui/focus.h"
#include "ui/layer.h"

#include <QPainter>

namespace dg::ui {

Pressable::Pressable(const PressOptions& options, const Prop<BoxStyle>& style, QWidget* child)
    : model_{{}, attach(this, child)}
{
    setObjectName(options.id);
    setToolTip(options.toolTip);
    QString name = options.name.isEmpty() ? options.toolTip : options.name;
    for (const QWidget* part : name.isEmpty() ? widgetsIn(child) : std::vector<QWidget*>()) {
        if (name = part->accessibleName(); !name.isEmpty())
            break;
    }
    setAccessibleName(name);
    // Has Qt repaint the button when the mouse enters or leaves, which the tint in paintEvent()
    // depends on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);

    connect(this, &QAbstractButton::clicked, this, [onTap = options.onTap] {
        if (onTap)
            onTap();
    });
    style.bind(this, [this](const BoxStyle& value) { model_.restyle(this, value); });
    options.enabled.bind(this, [this](bool enabled) { enable(enabled); });
    // A click does not flip the state, because nextCheckState() is empty. It changes with the
    // property alone, so the button cannot run ahead of it.
    if (options.checked) {
        setCheckable(true);
        options.checked->bind(this, [this](bool checked) { setChecked(checked); });
    }
}

void Pressable::enable(bool enabled)
{
    // A button that is busy for a moment gets the focus back, unless the user has moved on.
    if (!enabled && hasFocus()) {
        // Noted before setEnabled(), since Qt takes the focus away from a widget that it disables
        // and hasFocus() would then be false.
        lostFocusToDisabling_ = true;
        releaseFocus(this);
    }
    setEnabled(enabled);
    // Focus on the layer itself means that no other widget has taken it since. The exchange clears
    // the note even when the focus is not restored.
    if (enabled && std::exchange(lostFocusToDisabling_, false) && window()->focusWidget() == ancestor<Layer>(this))
        setFocus(Qt::TabFocusReason);
}

void Pressable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    model_.paint(painter, rect());

    const BoxStyle& style = model_.style;
    // A mostly transparent box counts as light, whatever its colour, because what lies behind it
    // shows through.
    const bool isDark = style.color.alpha() > 128 && style.color.lightnessF() < 0.6F;
    const QColor contrast = isDark ? colors::white : colors::primaryDark;
    const bool hasRing = hasFocus() && showsFocus_;
    // Disabled comes before pressed, and pressed before hovered or focused. On a dark box the tint
    // is half as strong again: pressed gives 0.24 instead of 0.16.
    const float strength = !isEnabled() ? 0 : isDown() ? 0.16F : underMouse() || hasRing ? 0.07F : 0;
    painter.setRenderHint(QPainter::Antialiasing);
    if (strength > 0)
        painter.fillPath(roundedPath(rect(), style.radius), withOpacity(contrast, isDark ? 1.5F * strength : strength));
    if (hasRing) {
        const double inset = isDark ? 3 : 1;
        // The corners shrink with the inset to keep the ring parallel to the edge: a radius of 12
        // becomes 9 on a dark box.
        const Radius radius(std::max(0.0, style.radius.top - inset), std::max(0.0, style.radius.bottom - inset));
        painter.strokePath(roundedPath(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius),
                           QPen(contrast, 2));
    }
}

void Pressable::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(*event) || event->key() == Qt::Key_Space) {
        // A key held down presses once. Its repeats are still accepted, so they do not travel on
        // to a parent.
        if (!event->isAutoRepeat())
            click();
    } else {
        // The base class would move the focus by the arrows, in the order of construction.
        event->ignore();
    }
}

void Pressable::focusInEvent(QFocusEvent* event)
{
    // When the window becomes active again, the ring stays as it was before.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        showsFocus_ = event->reason() != Qt::MouseFocusReason;
    QAbstractButton::focusInEvent(event);
}

QWidget* pressable(const PressOptions& options, const BoxStyle& style, QWidget* child)
{
    // A plain box takes just the id from the options; tooltip, name and enabled have no effect on
    // it.
    return options.onTap ? new Pressable(options, style, child) : named(options.id, box(style, child));
}

QWidget* pressable(const PressOptions& options, std::function<BoxStyle()> style, QWidget* child)
{
    return options.onTap ? new Pressable(options, std::move(style), child)
                         : named(options.id, box(std::move(style), child));
}

QWidget* deliberate(QWidget* button)
{
    struct Filter final : QObject {
        using QObject::QObject;
        // Qt sends the second press of a double click as this event, and QWidget would treat it as
        // a press. The filter belongs to the button and is deleted with it.
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
    };
    button->installEventFilter(new Filter(button));
    return button;
}

} // namespace dg::ui
