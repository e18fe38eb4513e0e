/*
 * Places children in wrapped lines, in a grid, or on top of each other. Wrap and Grid only compute
 * rectangles in places(); their base Flow uses the same result for the height and for the placing,
 * so the two cannot disagree. Stack gives its children the whole area, except a Floating one,
 * which positions itself within it.
 */
#include "ui/layout.h"

namespace dg::ui {
namespace {

/// A container that works out all of its children's places from its width alone.
class Flow : public Container {
public:
    explicit Flow(const Children& children)
    {
        for (QWidget* child : children) {
            if (attach(this, child))
                children_.push_back(child);
        }
    }

    bool isEmpty() const override { return shown().empty(); }

protected:
    // Must return one rectangle for each child, in the same order, since arrange() pairs them by
    // index.
    virtual std::vector<QRect> places(const Children& children, int width) const = 0;

    Children shown() const
    {
        Children result;
        std::ranges::remove_copy_if(children_, std::back_inserter(result), ui::isEmpty);
        return result;
    }

private:
    int measureHeight(int width) const override
    {
        int height = 0;
        // Uses y + height because QRect::bottom() lies one pixel higher.
        for (const QRect& rect : places(shown(), width))
            height = std::max(height, rect.y() + rect.height());
        return height;
    }

    void arrange() override
    {
        const Children children = shown();
        const auto rects = places(children, width());
        // The shown children are a subsequence of children_, so one index is enough to match them:
        // it moves on only at a match, and a child that is left out gets an empty rectangle.
        for (std::size_t i = 0; QWidget * child : children_)
            place(child, i < children.size() && child == children[i] ? rects[i++] : QRect());
    }

    Children children_;
};

class Wrap final : public Flow {
public:
    Wrap(int gap, Justify justify, const Children& children) : Flow(children), gap_(gap), justify_(justify) {}

private:
    int measureWidth() const override
    {
        // Starting one gap below zero cancels the gap added after the last child. With no children
        // it stays negative, hence the max().
        int width = -gap_;
        for (const QWidget* child : shown())
            width += naturalWidth(child) + gap_;
        return std::max(0, width);
    }

    std::vector<QRect> places(const Children& children, int width) const override
    {
        std::vector<QRect> rects;
        std::size_t lineStart = 0;
        int x = 0;
        int y = 0;
        int lineHeight = 0;
        const auto endLine = [&] {
            // x already includes the gap after the last child, so x - gap_ is the length of the
            // line. Two children of 100 with a gap of 10 in a width of 300 leave 300 - 210 = 90,
            // and centring shifts them by 45. Justify::spaceBetween is laid out like start.
            const int free = width - (x - gap_);
            const int shift = justify_ == Justify::center ? free / 2 : justify_ == Justify::end ? free : 0;
            // Lines up the finished line's children on its middle, and leaves lineStart at the
            // first rectangle of the next line.
            for (; lineStart < rects.size(); ++lineStart)
                rects[lineStart].translate(shift, (lineHeight - rects[lineStart].height()) / 2);
            x = 0;
            y += std::exchange(lineHeight, 0) + gap_;
        };
        for (const QWidget* child : children) {
            const int childWidth = std::min(width, naturalWidth(child));
            // The test for x > 0 keeps a child as wide as the whole line from ending an empty line
            // before it.
            if (x > 0 && x + childWidth > width)
                endLine();
            rects.emplace_back(x, y, childWidth, heightFor(child, childWidth));
            lineHeight = std::max(lineHeight, rects.back().height());
            x += childWidth + gap_;
        }
        // The loop ends a line only when a further child does not fit, so the last one is still
        // open here.
        endLine();
        return rects;
    }

    int gap_;
    Justify justify_;
};

class Grid final : public Flow {
public:
    Grid(GridOptions options, const Children& children) : Flow(children), options_(std::move(options)) {}

private:
    int measureWidth() const override
    {
        int widest = 0;
        for (const QWidget* child : shown())
            widest = std::max(widest, naturalWidth(child));
        // columnsFor plays no part, as it needs a width that is not known yet. Three columns, a
        // widest child of 100 and a gap of 12 give 3 * 112 - 12 = 324.
        return options_.columns * (widest + options_.gap) - options_.gap;
    }

    std::vector<QRect> places(const Children& children, int width) const override
    {
        const int columns = columnsAt(children, width);
        // Rounding the edges instead of the cell width makes the last cell end exactly at the
        // width: 100 with a gap of 12 in three columns has edges at 0, 37, 74 and 112, so cells of
        // 25, 25 and 26.
        const auto edge = [&](int column) { return column * (width + options_.gap) / columns; };
        std::vector<QRect> rects;
        for (int y = 0; rects.size() < children.size();) {
            const std::size_t first = rects.size();
            int height = 0;
            for (int column = 0; column < columns && rects.size() < children.size(); ++column) {
                const int cell = edge(column + 1) - edge(column) - options_.gap;
                height = std::max(height, heightFor(children[rects.size()], cell));
                // The height stays 0 until the line is complete, because its tallest cell sets it
                // for all of them.
                rects.emplace_back(edge(column), y, cell, 0);
            }
            for (std::size_t i = first; i < rects.size(); ++i)
                rects[i].setHeight(height);
            y += height + options_.gap;
        }
        return rects;
    }

    int columnsAt(const Children& children, int width) const
    {
        // At least one column, since the count is a divisor and the loop in places() would not
        // advance with none.
        int columns = std::max(1, options_.columnsFor ? options_.columnsFor(width) : options_.columns);
        const auto fits = [&](int count) {
            // Four children in three columns leave one over, so three is refused whatever the
            // widths; two columns then pass if each child fits its cell.
            if (children.size() % std::size_t(count) != 0)
                return false;
            for (std::size_t i = 0; i < children.size(); ++i) {
                const int column = int(i % std::size_t(count));
                const int cell = (column + 1) * (width + options_.gap) / count - column * (width + options_.gap) / count
                                 - options_.gap;
                if (naturalWidth(children[i]) > cell)
                    return false;
            }
            return true;
        };
        // One column is taken without a test, even if a child is wider than it.
        while (options_.whole && columns > 1 && !fits(columns))
            --columns;
        return columns;
    }

    GridOptions options_;
};

class Floating final : public Wrapper {
public:
    Floating(Qt::Alignment align, Insets margin, QWidget* child)
        : Wrapper(child), position{{.padding = margin, .align = align}, this}
    {}

    // Public because Stack::arrange() calls it with the stack's area, in place of the usual
    // place().
    BoxModel position;
};

class Stack final : public Container {
public:
    explicit Stack(const Children& children)
    {
        for (QWidget* child : children)
            attach(this, child);
    }

private:
    const QWidget* first() const { return children().isEmpty() ? nullptr : childWidgets(this).front(); }
    int measureWidth() const override { return naturalWidth(first()); }
    int measureHeight(int width) const override { return heightFor(first(), width); }

    void arrange() override
    {
        // childWidgets() decides the order, and its first widget is also the one that first()
        // measures, so moving children around changes the size of the stack.
        for (QWidget* child : childWidgets(this)) {
            if (const auto* floating = dynamic_cast<Floating*>(child))
                floating->position.arrange(rect());
            else
                place(child, ui::isEmpty(child) ? QRect() : rect());
        }
    }
};

} // namespace

QWidget* wrap(int gap, const Children& children, Justify justify)
{
    return new Wrap(gap, justify, children);
}

QWidget* grid(const GridOptions& options, const Children& children)
{
    return new Grid(options, children);
}

QWidget* stack(const Children& children)
{
    return new Stack(children);
}

QWidget* floating(Qt::Alignment align, Insets margin, QWidget* child)
{
    return child ? new Floating(align, margin, child) : nullptr;
}

QWidget* passive(QWidget* child)
{
    if (child)
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    return child;
}

} // namespace dg::ui
