/*
 * Runs the life of a page or overlay: it enters with an animation that drives shown_ from 0 to 1,
 * holds and restores the focus, and on leaving animates back and discards itself. Each step of
 * shown_ calls arrange(), where a subclass turns it into a position.
 */
#include "ui/layer.h"

#include "ui/box.h"
#include "ui/focus.h"
#include "ui/scroll.h"

namespace dg::ui {

Layer::Layer(Duration transition) : transition_(transition)
{
    setFocusPolicy(Qt::NoFocus);
}

Layer::~Layer()
{
    // Deleted here rather than by QWidget's destructor, which runs after kept_ is destroyed, while
    // the widgets may still refer to what it holds.
    delete content_;
}

void Layer::setContent(QWidget* content)
{
    content_ = attach(this, content);
    relayout(this);
}

void Layer::setShown(double shown)
{
    shown_ = shown;
    arrange();
    update();
}

void Layer::enter(bool animated, const Action& onEntered)
{
    // onEntered is called by the animation only; a layer that enters without one does not report
    // it.
    if (animated)
        animation_.start(transition_, [this](double t) { setShown(easeOut(t)); }, onEntered);
    else
        setShown(1);
    show();
}

void Layer::leave(bool moving)
{
    isLeaving_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    releaseFocus(this);
    if (isHidden())
        return discard(this);
    // Starts from the current shown_, so a layer caught halfway in does not jump. Without movement
    // the animation merely serves as the delay before discarding.
    animation_.start(
        transition_,
        [this, moving, from = shown_](double t) {
            if (moving)
                setShown(from * (1 - easeOut(t)));
        },
        [this] { discard(this); });
}

void Layer::rememberFocus(QWidget* widget)
{
    focus_ = widget ? widget : window()->focusWidget();
}

void Layer::takeFocus()
{
    if (!focus_ || !isAncestorOf(focus_) || !focus_->isVisibleTo(this) || !focus_->isEnabled()) {
        const auto widgets = widgetsIn(this);
        const auto first =
            std::ranges::find_if(widgets, [](QWidget* w) { return wantsAutofocus(w) && w->isEnabled(); });
        // The layer itself is the fallback, which makes hasFocus() true in keyPressEvent() and so
        // lets the scrolling keys work.
        focus_ = first == widgets.end() ? this : *first;
    }
    focus_->setFocus(Qt::OtherFocusReason);
}

void Layer::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Layer::keyPressEvent(QKeyEvent* event)
{
    // With no control focused, the scrolling keys go to the main scrolling area.
    const auto views = descendants<ScrollView>(this);
    const auto largest = std::ranges::max_element(views, {}, [](const auto* v) { return v->width() * v->height(); });
    event->setAccepted(hasFocus() && largest != views.end() && (*largest)->scrollByKey(event->key()));
}

void PageLayer::setContent(QWidget* content)
{
    Layer::setContent(box({.color = colors::background}, content));
    content_->setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageLayer::arrange()
{
    // In a window 800 wide, a shown_ of 0.25 puts the page 600 to the right.
    place(content_, rect().translated(qRound(width() * (1 - shown_)), 0));
}

} // namespace dg::ui
