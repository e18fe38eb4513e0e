/*
 * Shows a part of content that may be longer than the view, and moves it by bar, wheel, keys and
 * drag. Most movement ends in scrollTo(), which clamps the offset and lays the content out at its
 * new place. A drag runs in order: forDrag() picks the view, drag() takes the steps, and endDrag()
 * starts a refresh, takes back the pull or lets the content glide on. reveal() adjusts each
 * enclosing view in turn, from the innermost outwards.
 */
#include "ui/scroll.h"

#include "ui/progress.h"

#include <QKeyEvent>
#include <QPainter>

namespace dg::ui {
namespace {

constexpr int barWidth = 10;
constexpr int wheelStep = 80;
constexpr int refreshPull = 64;
constexpr int indicatorSize = 40;

} // namespace

class ScrollView::Bar final : public QWidget {
public:
    explicit Bar(ScrollView& view) : QWidget(&view), view_(view) { setAttribute(Qt::WA_Hover); }

private:
    // The thumb is to the bar as the view is to the content: a view of 400 over 1600 gives 100. It
    // stays at least 32 long so that it can be gripped, and the 64-bit product cannot overflow for
    // long content.
    int thumbLength() const { return std::max(32, int(qint64(height()) * height() / std::max(1, view_.extent_))); }
    int travel() const { return std::max(1, height() - thumbLength()); }
    // With 300 to travel, offset 600 of at most 1200 puts the thumb at 150.
    int thumbTop() const { return int(qint64(travel()) * view_.offset() / std::max(1, view_.maxOffset())); }

    void paintEvent(QPaintEvent*) override
    {
        const double thickness = underMouse() ? 6 : 4;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(roundedPath({width() - thickness - 2, thumbTop() + 2.0, thickness, thumbLength() - 4.0}, pill),
                         withOpacity(colors::hint, underMouse() ? 0.9F : 0.45F));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        grip_ = event->position().toPoint().y() - thumbTop();
        // A press beside the thumb takes it by its middle, so the move below makes it jump to the
        // pointer.
        if (grip_ < 0 || grip_ > thumbLength())
            grip_ = thumbLength() / 2;
        mouseMoveEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            view_.scrollTo(qRound((event->position().y() - grip_) * view_.maxOffset() / travel()));
    }

    ScrollView& view_;
    int grip_ = 0;
};

ScrollView::ScrollView(ScrollOptions options, QWidget* content)
    : options_(std::move(options)), content_(attach(this, content))
{
    if (isVertical())
        bar_ = new Bar(*this);
}

int ScrollView::measureWidth() const
{
    return naturalWidth(content_) + padding().horizontal();
}

int ScrollView::measureHeight(int width) const
{
    const int inner = isVertical() ? width - padding().horizontal() : naturalWidth(content_);
    return heightFor(content_, inner) + padding().vertical();
}

void ScrollView::setExtent(int extent)
{
    extent_ = extent;
    // Content that has become shorter would otherwise leave the view scrolled past its end.
    offset_ = std::clamp(offset_, 0, maxOffset());
}

void ScrollView::arrangeContent()
{
    setExtent(std::max(viewport(), isVertical() ? heightFor(this, width()) : naturalWidth(this)));
    const QRect whole = isVertical() ? QRect(0, -offset_, width(), extent_) : QRect(-offset_, 0, extent_, height());
    place(content_, whole.marginsRemoved(padding()));
}

void ScrollView::arrange()
{
    arrangeContent();
    if (bar_) {
        // Without anything to scroll the bar has no width, so it neither shows nor takes presses.
        bar_->setGeometry(width() - barWidth, 0, maxOffset() > 0 ? barWidth : 0, height());
        bar_->raise();
        bar_->update();
    }
    if (indicator_) {
        // At a pull of 0 the indicator would lie just above the view; at 64 its top is at 24.
        place(indicator_, {(width() - indicatorSize) / 2, pull_ - indicatorSize, indicatorSize, indicatorSize});
        indicator_->raise();
    }
}

void ScrollView::scrollTo(int offset)
{
    offset = std::clamp(offset, 0, maxOffset());
    if (std::exchange(offset_, offset) != offset)
        arrange();
}

void ScrollView::animateTo(int offset, Duration duration)
{
    animation_.start(duration, [this, from = offset_, to = std::clamp(offset, 0, maxOffset())](double t) {
        scrollTo(from + qRound((to - from) * easeOut(t)));
    });
}

bool ScrollView::scrollByKey(int key)
{
    const int page = viewport() * 7 / 8;
    const int before = offset_;
    // A view that scrolls sideways maps each key to 0, so it reports that nothing moved.
    switch (isVertical() ? key : 0) {
    case Qt::Key_Up: scrollTo(offset_ - wheelStep / 2); break;
    case Qt::Key_Down: scrollTo(offset_ + wheelStep / 2); break;
    case Qt::Key_PageUp: scrollTo(offset_ - page); break;
    case Qt::Key_PageDown: scrollTo(offset_ + page); break;
    default: break;
    }
    return offset_ != before;
}

void ScrollView::keyPressEvent(QKeyEvent* event)
{
    // A key that moved nothing is left unaccepted, so Qt offers it to the parent widget.
    event->setAccepted(scrollByKey(event->key()));
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    // One notch of a common wheel is 120 units and scrolls 80 pixels; a touchpad's own pixel
    // distance is taken as it is.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() * wheelStep / 120 : event->pixelDelta();
    const int before = offset_;
    animation_.stop();
    scrollTo(offset_ - (isVertical() || delta.x() == 0 ? delta.y() : delta.x()));
    // At either end the event is passed on, so an outer view can scroll instead.
    event->setAccepted(offset_ != before);
}

ScrollView* ScrollView::forDrag(QWidget* pressed, QPoint distance, int threshold)
{
    // These drag for themselves.
    if (dynamic_cast<Bar*>(pressed) || pressed->cursor().shape() == Qt::IBeamCursor)
        return nullptr;
    const bool vertical = std::abs(distance.y()) >= std::abs(distance.x());
    if (std::abs(vertical ? distance.y() : distance.x()) < threshold)
        return nullptr;
    for (auto* view = ancestor<ScrollView>(pressed); view; view = ancestor<ScrollView>(view->parentWidget())) {
        // A view whose content fits is passed over, unless it can be pulled to refresh.
        if (view->isVertical() == vertical && (view->maxOffset() > 0 || view->options_.onRefresh))
            return view;
    }
    return nullptr;
}

void ScrollView::drag(QPoint step)
{
    const int distance = isVertical() ? step.y() : step.x();
    const Duration now = Clock::ticks();
    const auto elapsed = (now - std::exchange(lastDragAt_, now)).count();
    // Averaging with the earlier speed smooths out single jerks: 12 pixels in 10 ticks after rest
    // count as 0.6, not 1.2.
    if (elapsed > 0)
        speed_ = (speed_ + double(distance) / double(elapsed)) / 2;

    animation_.stop();
    // A pull starts only at the top and going forward. While it is above 0, a drag back shortens
    // it before the content scrolls.
    if (options_.onRefresh && !isRefreshing_ && (pull_ > 0 || (offset_ == 0 && distance > 0)))
        setPull(std::clamp(pull_ + distance, 0, 2 * refreshPull));
    else
        scrollTo(offset_ - distance);
}

void ScrollView::endDrag()
{
    // A pointer that rested for 80ms before it was let go leaves no speed, so the content stays
    // where it was put.
    const double speed = Clock::ticks() - lastDragAt_ < 80ms ? speed_ : 0;
    speed_ = 0;
    if (!isRefreshing_ && pull_ >= refreshPull)
        spawn(refresh());
    else if (!isRefreshing_ && pull_ > 0)
        setPull(0);
    else if (std::abs(speed) > 0.3)
        animateTo(offset_ - qRound(speed * 200), 600ms);
}

void ScrollView::setPull(int pull)
{
    pull_ = pull;
    if (pull == 0) {
        discard(std::exchange(indicator_, nullptr));
    } else if (!indicator_) {
        indicator_ =
            attach(this, box({.color = colors::white, .border = colors::line, .radius = pill, .align = Qt::AlignCenter},
                             spinner({.size = 20, .stroke = 2.5})));
    }
    arrange();
}

Task<> ScrollView::refresh()
{
    // Set before the wait, so that neither drag() nor endDrag() touches the pull or starts a
    // second refresh meanwhile.
    isRefreshing_ = true;
    setPull(refreshPull);
    co_await attempt(options_.onRefresh());
    isRefreshing_ = false;
    setPull(0);
}

ScrollView* scrollView(const ScrollOptions& options, QWidget* content)
{
    return new ScrollView(options, content);
}

void reveal(QWidget* widget)
{
    constexpr int margin = 12;
    // A layout that a change has asked for is done first, so that the widget is where it will be shown.
    QWidget* top = nullptr;
    for (QWidget* above = widget; above; above = above->parentWidget())
        if (dynamic_cast<Node*>(above))
            top = above;
    if (top)
        dynamic_cast<Node*>(top)->arrangeIfNeeded(top->size());
    for (auto* view = ancestor<ScrollView>(widget->parentWidget()); view;
         view = ancestor<ScrollView>(view->parentWidget())) {
        QRect target(widget->mapTo(view, QPoint()), widget->size());
        // Swapping the axes lets the sums below work with top and bottom for a sideways view too.
        if (!view->isVertical())
            target = {target.y(), target.x(), target.height(), target.width()};
        const int beyond = target.bottom() + margin - (view->isVertical() ? view->height() : view->width());
        // In a view 400 high, a widget at 380 to 419 lies 31 beyond with its margin, so the view
        // scrolls by 31. One whose top is at -20 gives -32. For a widget taller than the view the
        // smaller value wins, which favours its start.
        view->scrollTo(view->offset() + std::min(target.top() - margin, std::max(0, beyond)));
    }
}

QWidget* revealing(Prop<int> touch, QWidget* child)
{
    touch.bind(child, [child, last = 0](int value) mutable {
        if (value != 0 && std::exchange(last, value) != value)
            // After the layouts that the change has asked for, so that the view knows where the child lies.
            QMetaObject::invokeMethod(child, [child] { reveal(child); }, Qt::QueuedConnection);
    });
    return child;
}

} // namespace dg::ui
