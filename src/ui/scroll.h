#pragma once

#include "ui/animation.h"
#include "ui/box.h"
#include "ui/route.h"

namespace dg::ui {

/// Scrolls whatever holds the widget until it can be seen.
void reveal(QWidget* widget);
/// `child`, brought into view once it is laid out whenever `touch` takes a new value other than 0, also the first.
QWidget* revealing(Prop<int> touch, QWidget* child);

struct ScrollOptions {
    Qt::Orientation axis = Qt::Vertical;
    Insets padding;
    /// Turns pull-to-refresh on.
    std::function<Task<>()> onRefresh;
};

/// Scrolls by wheel, by keys, by its bar, and by dragging with mouse or finger.
class ScrollView : public Container {
public:
    ScrollView(ScrollOptions options, QWidget* content);

    int offset() const { return offset_; }
    int maxOffset() const { return std::max(0, extent_ - viewport()); }
    void scrollTo(int offset);
    void animateTo(int offset, Duration duration);
    /// For a view that is not laid out yet.
    void restoreOffset(int offset) { offset_ = offset; }
    bool scrollByKey(int key);

    /// The view that a drag which began on `pressed` moves, once it has gone far enough.
    static ScrollView* forDrag(QWidget* pressed, QPoint distance, int threshold);
    void drag(QPoint step);
    void endDrag();

    bool isVertical() const { return options_.axis == Qt::Vertical; }

protected:
    int measureWidth() const override;
    int measureHeight(int width) const override;
    void arrange() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    /// Places the content for the current offset, after telling `setExtent` its length.
    virtual void arrangeContent();
    void setExtent(int extent);
    const Insets& padding() const { return options_.padding; }

private:
    class Bar;

    int viewport() const { return isVertical() ? height() : width(); }
    void setPull(int pull);
    Task<> refresh();

    ScrollOptions options_;
    QWidget* content_;
    QWidget* bar_ = nullptr;
    QWidget* indicator_ = nullptr;
    int offset_ = 0;
    int extent_ = 0;
    int pull_ = 0;
    bool isRefreshing_ = false;
    double speed_ = 0;
    Duration lastDragAt_{};
    Animation animation_;
};

/// The content is at least as long as the view, so it can centre or expand something in it.
ScrollView* scrollView(const ScrollOptions& options, QWidget* content);

struct ListState {
    int count = 0;
    /// When it changes, the rows in view are built anew.
    int revision = 0;
    bool hasFooter = false;
};

struct ListOptions {
    Insets padding;
    int gap = 0;
    /// The cells of a line, for the width within the padding. One without it.
    std::function<int(int width)> columnsFor;
    /// The height of a cell of that width. Without it a line is as high as its cells ask.
    std::function<int(int cellWidth)> cellHeight;
    /// Keeps the rows in the middle of a wide window. 0 is no limit.
    int maxWidth = 0;
    /// Scrolls with the rows, above them.
    QWidget* header = nullptr;
    /// Built each time that the end comes into view, and anew when rows are added.
    Builder footer;
    std::function<Task<>()> onRefresh;
};

/// A list or a grid that builds only the rows in view. It needs a given height: expand it.
ScrollView* list(const ListOptions& options, Prop<ListState> state, std::function<QWidget*(int index)> buildRow);

} // namespace dg::ui
