/*
 * Measures and places widgets, treating those that are a Node by their own rules and plain ones by
 * their size hint. Measurements and the last arranged size are cached in each Node, and relayout()
 * clears them from the changed widget up to the root. It then posts a single arrangement of the
 * topmost Node, from which place() carries the new sizes down. Code that changes a size or a child
 * must therefore call relayout(), or stale values stay in use.
 */
#include "ui/node.h"

#include "base/event_loop.h"
#include "base/observable.h"
#include "ui/focus.h"

namespace dg::ui {
namespace {

void collect(QWidget* widget, std::vector<QWidget*>& found)
{
    // Hidden widgets are skipped with their whole subtree, except the one the search starts from,
    // for which `found` is still empty.
    if (!widget || (widget->isHidden() && !found.empty()))
        return;
    found.push_back(widget);
    const auto* node = dynamic_cast<const Node*>(widget);
    for (QWidget* child : node ? node->inFocusOrder() : childWidgets(widget))
        collect(child, found);
}

} // namespace

int naturalWidth(const QWidget* widget)
{
    const auto* node = dynamic_cast<const Node*>(widget);
    if (!node)
        return widget ? std::max(0, widget->sizeHint().width()) : 0;
    if (node->naturalWidth_ < 0)
        node->naturalWidth_ = node->measureWidth();
    return node->naturalWidth_;
}

int heightFor(const QWidget* widget, int width)
{
    const auto* node = dynamic_cast<const Node*>(widget);
    if (!node)
        return widget ? std::max(0, widget->sizeHint().height()) : 0;
    // Clamping keeps -1 free as the mark of an unused slot.
    width = std::max(0, width);
    auto& [latest, earlier] = node->heights_;
    // Two widths are remembered, the latest in front. Asking for 300, 200 and 300 again measures
    // twice: the third call swaps the slot for 300 back to the front.
    if (latest.width != width) {
        std::swap(latest, earlier);
        if (latest.width != width)
            latest = {width, node->measureHeight(width)};
    }
    return latest.height;
}

bool isEmpty(const QWidget* widget)
{
    const auto* node = dynamic_cast<const Node*>(widget);
    return !widget || (node && node->isEmpty());
}

void place(QWidget* widget, const QRect& rect)
{
    if (!widget)
        return;
    widget->setGeometry({rect.topLeft(), rect.size().expandedTo({0, 0})});
    // Qt tells a hidden widget of its size only when it is shown, which is too late for a first frame.
    if (auto* node = dynamic_cast<Node*>(widget))
        node->arrangeIfNeeded(widget->size());
}

void relayout(QWidget* widget)
{
    QWidget* top = nullptr;
    Node* topNode = nullptr;
    for (; widget; widget = widget->parentWidget()) {
        if (auto* node = dynamic_cast<Node*>(widget)) {
            node->naturalWidth_ = -1;
            node->heights_ = {};
            // An invalid size equals no real one, so the next arrangeIfNeeded() arranges even if
            // the widget's size is unchanged.
            node->arrangedSize_ = {};
            top = widget;
            topNode = node;
        }
    }
    // The flag folds many changes into one posted arrangement. It is left alone while the top is
    // hidden, since the Show event arranges then.
    if (top && top->isVisible() && !std::exchange(topNode->isArrangePosted_, true)) {
        post(top, [top, topNode] {
            topNode->isArrangePosted_ = false;
            topNode->arrangeIfNeeded(top->size());
        });
    }
}

QWidget* attach(QWidget* parent, QWidget* child)
{
    if (child) {
        child->setParent(parent);
        // Qt shows a new child along with its parent, but not when the parent is already visible.
        if (parent->isVisible())
            child->show();
    }
    return child;
}

void contractBroken(const char* rule)
{
#ifdef NDEBUG
    qWarning("%s", rule);
#else
    qFatal("%s", rule);
#endif
}

void discard(QWidget* widget)
{
    if (!widget)
        return;
    unwatch(widget);
    releaseFocus(widget);
    widget->hide();
    widget->deleteLater();
}

void Node::arrangeIfNeeded(QSize size)
{
    // The size is stored before arrange() runs, so a nested call with the same size does nothing.
    if (std::exchange(arrangedSize_, size) != size)
        arrange();
}

std::vector<QWidget*> childWidgets(const QWidget* parent)
{
    std::vector<QWidget*> widgets;
    for (QObject* child : parent->children()) {
        if (child->isWidgetType())
            widgets.push_back(static_cast<QWidget*>(child));
    }
    return widgets;
}

std::vector<QWidget*> widgetsIn(QWidget* widget)
{
    std::vector<QWidget*> found;
    collect(widget, found);
    return found;
}

void Wrapper::setChild(QWidget* child)
{
    // `child_` is null before the old child is discarded, so nothing that runs meanwhile can
    // measure or place it.
    discard(std::exchange(child_, nullptr));
    child_ = attach(this, child);
    relayout(this);
}

bool Wrapper::isRigid() const
{
    const auto* node = dynamic_cast<const Node*>(child_);
    return node && node->isRigid();
}

} // namespace dg::ui
