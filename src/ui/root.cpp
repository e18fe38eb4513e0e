/*
 * Holds the layers of the window, each over its full area, with the snack bar and the tooltip
 * above them. An event filter on the whole application sees events before their targets do, and
 * from there drives layout, tooltips, keys, focus order and drag scrolling. Layers come in through
 * add(), and Navigator::topLayer() tells which of them keys and presses are meant for. `active`
 * gives other code access to the root between its constructor and its destructor.
 */
#include "ui/root.h"

#include "ui/box.h"
#include "ui/field.h"
#include "ui/focus.h"
#include "ui/scroll.h"
#include "ui/text.h"

#include <QAbstractButton>
#include <QApplication>

namespace dg::ui {
namespace {

constexpr int dragThreshold = 10;

Root* active = nullptr;

Observable<int>& currentWidth()
{
    static Observable<int> width;
    return width;
}

} // namespace

// Reads an observable, so a property that calls this follows the width of the window.
int windowWidth()
{
    return currentWidth()();
}

// The Navigator is constructed before `active` is set, so Root::instance() does not yet return
// this root at that time.
Root::Root(RouteList routes) : navigator_(std::make_unique<Navigator>(*this, std::move(routes)))
{
    active = this;
    qApp->installEventFilter(this);
}

Root::~Root()
{
    // First, while a field that loses the focus still has its controller.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    active = nullptr;
    qApp->removeEventFilter(this);
    navigator_.reset();
    // Deleted here and not left to QWidget's destructor, which runs when the members of Root are
    // already gone.
    for (QWidget* child : childWidgets(this))
        delete child;
}

Root* Root::instance()
{
    return active;
}

void Root::add(Layer* layer)
{
    currentWidth() = width();
    discard(std::exchange(toolTip_, nullptr));
    layer->setParent(this);
    layer->setGeometry(rect());
    // A new child lies on top of its siblings and would cover a message that is still showing.
    if (snackBar_)
        snackBar_->raise();
}

bool Root::hasLayers() const
{
    // The snack bar and the tooltip are children as well, hence the test of the type.
    return std::ranges::any_of(childWidgets(this),
                               [](const QWidget* child) { return dynamic_cast<const Layer*>(child); });
}

void Root::arrange()
{
    currentWidth() = width();
    for (QWidget* child : childWidgets(this)) {
        if (dynamic_cast<Layer*>(child))
            place(child, rect());
    }
    // Comes after the layers, because its place depends on where their bottom bar and floating
    // button ended up.
    arrangeSnackBar();
}

void Root::showSnackBar(const QString& message, QColor color)
{
    discard(snackBar_);
    snackBar_ = attach(this, box({.color = color, .radius = 12, .padding = {16, 14}},
                                 text(message, {.weight = 500, .color = colors::white, .maxLines = 4})));
    // Also the place from which snackBarText() reads the message back.
    snackBar_->setAccessibleDescription(message);
    // It never stands between the cashier and a button.
    snackBar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // `snackBarShown_` is the share of the 16 pixel gap below the bar, so the message rises into
    // place as it grows from 0 to 1.
    snackBarAnimation_.start(150ms, [this](double t) {
        snackBarShown_ = easeOut(t);
        arrangeSnackBar();
    });
    snackBarTimer_.start(4s, [this] { discard(std::exchange(snackBar_, nullptr)); });
}

QString Root::snackBarText() const
{
    return snackBar_ ? snackBar_->accessibleDescription() : QString();
}

void Root::arrangeSnackBar()
{
    if (!snackBar_)
        return;
    int bottom = height();
    // The window's width has the last word. A short message is 368 wide in a window of 1000, but
    // 328 in one of 360, with 16 left on either side.
    const int barWidth = std::min(width() - 32, std::clamp(naturalWidth(snackBar_), 368, 560));
    const int left = (width() - barWidth) / 2;
    if (const Layer* layer = Navigator::topLayer()) {
        // A layer may hold bars that are hidden at the moment, and those take no room. They are
        // subtracted before the floating button is compared with `bottom`.
        for (const QWidget* bar : layer->findChildren<QWidget*>("page.bottomBar"))
            bottom -= bar->isVisible() ? bar->height() : 0;
        // In a narrow window the message would hide the floating button, so it stands above it.
        for (const QWidget* fab : layer->findChildren<QWidget*>("page.fab")) {
            const QRect area(fab->mapTo(this, QPoint()), fab->size());
            // In a window of 360 the message spans 16 to 344, so a button that starts at 284
            // pushes it up. In one of 1000 it ends at 684 and a button at 924 leaves it alone.
            if (fab->isVisible() && !area.isEmpty() && area.left() < left + barWidth && area.top() < bottom)
                bottom = area.top();
        }
    }
    const int barHeight = heightFor(snackBar_, barWidth);
    const int top = bottom - barHeight - qRound(16 * snackBarShown_);
    place(snackBar_, {left, top, barWidth, barHeight});
}

bool Root::showToolTip(QWidget* target)
{
    // With false the event goes on, and Qt offers it to the parent, whose tooltip gets its turn.
    if (target->toolTip().isEmpty())
        return false;
    discard(toolTip_);
    toolTip_ = attach(this, box({.color = colors::ink, .radius = 6, .padding = {10, 6}},
                                text(target->toolTip(), {.size = 12, .color = colors::white})));
    toolTip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeping 16 free also keeps the clamp below valid: its upper bound, width() - tipWidth - 8,
    // cannot fall under 8.
    const int tipWidth = std::min({naturalWidth(toolTip_), 320, width() - 16});
    const int tipHeight = heightFor(toolTip_, tipWidth);
    const QRect anchor(target->mapTo(this, QPoint()), target->size());
    // 14 is the gap of 6 and a margin of 8 to the window's edge. With the anchor's bottom at 700
    // and a tip of 30, a window of 720 is too low, so the tip goes above.
    const bool fitsBelow = anchor.bottom() + 14 + tipHeight < height();
    place(toolTip_, {std::clamp(anchor.center().x() - tipWidth / 2, 8, width() - tipWidth - 8),
                     fitsBelow ? anchor.bottom() + 6 : anchor.top() - 6 - tipHeight, tipWidth, tipHeight});
    return true;
}

bool Root::eventFilter(QObject* target, QEvent* event)
{
    if (!target->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(target);
    switch (event->type()) {
    // Qt sends this before it repaints, so changes are laid out before they are seen. The event
    // itself goes on.
    case QEvent::UpdateRequest: arrangeIfNeeded(size()); return false;
    case QEvent::Leave: discard(std::exchange(toolTip_, nullptr)); return false;
    case QEvent::ToolTip: return isAncestorOf(widget) && showToolTip(widget);
    case QEvent::KeyPress: {
        // Only its first delivery: a key that nobody takes travels on through the parents.
        const QWidget* focused = window()->focusWidget();
        return widget == (focused ? focused : window()) && filterKey(*static_cast<QKeyEvent*>(event));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return isAncestorOf(widget) && filterMouse(widget, *static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

bool Root::filterKey(const QKeyEvent& event)
{
    // A scanner types faster than the screen is laid out.
    arrangeIfNeeded(size());
    // offerKey() has the first say, ahead of Back, Escape and Tab.
    if (offerKey(event))
        return true;
    const Layer* top = Navigator::topLayer();
    // Escape goes back from an overlay only; on other layers it passes on to the focused widget.
    // Repeats are swallowed, so holding the key does not close one layer after another.
    if (event.key() == Qt::Key_Back || (event.key() == Qt::Key_Escape && top && top->isOverlay())) {
        if (!event.isAutoRepeat())
            Navigator::back();
        return true;
    }
    // Shift and Tab may arrive as Backtab or as Tab with the modifier. Both go backwards.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        return focusNextPrevChild(event.key() == Qt::Key_Tab && !event.modifiers().testFlag(Qt::ShiftModifier));
    return false;
}

bool Root::filterMouse(QWidget* target, const QMouseEvent& event)
{
    const QPoint position = event.globalPosition().toPoint();
    if (event.type() == QEvent::MouseButtonRelease) {
        pressed_ = nullptr;
        if (ScrollView* view = std::exchange(dragged_, nullptr))
            view->endDrag();
        // Passed on even after a drag, so the pressed widget learns of the release. A button was
        // set to not down when the drag began, and so does not click.
        return false;
    }

    if (event.type() != QEvent::MouseMove) {
        // The second half of a double click must not reach a page that is being covered.
        if (ancestor<Layer>(target) != Navigator::topLayer())
            return true;
        // A press that a widget ignores is delivered again to its parents at the same position.
        // Only the first delivery counts, which keeps `pressed_` at the innermost widget.
        if (!pressed_ || position != pressedAt_) {
            discard(std::exchange(toolTip_, nullptr));
            pressed_ = target;
            pressedAt_ = position;
            leaveFieldUnlessWithin(target);
        }
        return false;
    }

    // Until a view answers, `pressedAt_` stays where the press was, so slow movements add up
    // towards the threshold.
    if (pressed_ && !dragged_ && event.buttons() == Qt::LeftButton) {
        dragged_ = ScrollView::forDrag(pressed_, position - pressedAt_, dragThreshold);
        if (auto* button = ancestor<QAbstractButton>(pressed_); button && dragged_)
            button->setDown(false);
    }
    // From here on `pressedAt_` moves along, and the view gets steps. If a press at y = 100
    // becomes a drag at 112, the first step is 12, and a move to 115 then gives 3.
    if (dragged_)
        dragged_->drag(position - std::exchange(pressedAt_, position));
    // While dragging, moves are kept from the widget, or a button under the mouse would set itself
    // down again.
    return dragged_;
}

bool Root::focusNextPrevChild(bool next)
{
    // By the order on the screen, within the top layer. Qt's own chain follows the order of construction.
    auto widgets = widgetsIn(Navigator::topLayer());
    if (!next)
        std::ranges::reverse(widgets);
    // Puts the widgets after the focused one first: with the focus on B, A B C D becomes C D A B.
    // The search thus wraps around and comes to B last.
    if (const auto focused = std::ranges::find(widgets, window()->focusWidget()); focused != widgets.end())
        std::ranges::rotate(widgets, std::next(focused));
    const auto found = std::ranges::find_if(widgets, [](const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->size().isEmpty();
    });
    if (found != widgets.end()) {
        (*found)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        reveal(*found);
    }
    // True even when nothing can take the focus, so Tab does not lead out of the layer.
    return true;
}

} // namespace dg::ui
