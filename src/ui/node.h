#pragma once

#include <QEvent>
#include <QWidget>

#include <array>
#include <vector>

// The layout protocol: widths flow down, heights flow up. A plain QWidget takes part through its sizeHint().

namespace dg::ui {

int naturalWidth(const QWidget* widget);
int heightFor(const QWidget* widget, int width);
/// Takes no room, not even a gap.
bool isEmpty(const QWidget* widget);
void place(QWidget* widget, const QRect& rect);
/// Says that the widget's size, or the place of its children, has changed.
void relayout(QWidget* widget);

/// Makes `child`, which may be null, a shown child of `parent`.
QWidget* attach(QWidget* parent, QWidget* child);

/// A rule of the toolkit that its caller broke. It stops a development build, where the fault is made, and is only
/// logged in a shop's.
void contractBroken(const char* rule);
/// Takes a widget, which may be null, off the screen at once, and deletes it when that is safe.
void discard(QWidget* widget);

class Node {
public:
    virtual ~Node() = default;

    virtual bool isEmpty() const { return false; }
    /// Keeps its natural width in a row that is too narrow.
    virtual bool isRigid() const { return false; }
    /// The children in the order of the Tab key.
    virtual std::vector<QWidget*> inFocusOrder() const = 0;

    void arrangeIfNeeded(QSize size);

protected:
    virtual int measureWidth() const = 0;
    virtual int measureHeight(int width) const = 0;
    /// Places the children.
    virtual void arrange() {}

private:
    friend int naturalWidth(const QWidget*);
    friend int heightFor(const QWidget*, int);
    friend void relayout(QWidget*);

    struct Measure {
        int width = -1;
        int height = 0;
    };

    mutable int naturalWidth_ = -1;
    mutable std::array<Measure, 2> heights_;
    QSize arrangedSize_;
    bool isArrangePosted_ = false;
};

std::vector<QWidget*> childWidgets(const QWidget* parent);

template <class Widget>
class Laid : public Widget, public Node {
public:
    std::vector<QWidget*> inFocusOrder() const override { return childWidgets(this); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            arrangeIfNeeded(this->size());
        return Widget::event(event);
    }
};

using Container = Laid<QWidget>;

/// Has the size of its one child, and gives it all of its own.
class Wrapper : public Container {
public:
    explicit Wrapper(QWidget* child = nullptr) : child_(attach(this, child)) {}

    QWidget* child() const { return child_; }
    void setChild(QWidget* child);

    bool isEmpty() const override { return ui::isEmpty(child_); }
    bool isRigid() const override;

protected:
    int measureWidth() const override { return naturalWidth(child_); }
    int measureHeight(int width) const override { return heightFor(child_, width); }
    void arrange() override { place(child_, rect()); }

private:
    QWidget* child_;
};

/// The nearest widget of that class that is, or holds, `widget`.
template <class T>
T* ancestor(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* match = dynamic_cast<T*>(widget))
            return match;
    }
    return nullptr;
}

/// Every widget in the tree below and including `widget`, in the order of the Tab key.
std::vector<QWidget*> widgetsIn(QWidget* widget);

template <class T>
std::vector<T*> descendants(QWidget* widget)
{
    std::vector<T*> found;
    for (QWidget* each : widgetsIn(widget)) {
        if (auto* match = dynamic_cast<T*>(each))
            found.push_back(match);
    }
    return found;
}

} // namespace dg::ui
