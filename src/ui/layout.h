#pragma once

#include "ui/box.h"

#include <QStringList>

namespace dg::ui {

/// Null children are left out, so `shown ? part() : nullptr` works.
using Children = std::vector<QWidget*>;

enum class Align { automatic, start, center, end, stretch };
enum class Justify { start, center, end, spaceBetween };

struct FlexOptions {
    int gap = 0;
    Insets padding;
    /// Across. A column stretches its children, a row centres them.
    Align align = Align::automatic;
    /// Along, where no child is expanded.
    Justify justify = Justify::start;
};

QWidget* column(const FlexOptions& options, const Children& children);
/// Where the children do not fit, the widest ones give way.
QWidget* row(const FlexOptions& options, const Children& children);
/// Gives a child of a row or a column that many shares of the free room.
QWidget* expanded(QWidget* child, int shares = 1);
QWidget* spacer(int shares = 1);

/// A column with one child for each key. A child lives, with its state, for as long as its key is in the list.
QWidget* keyedColumn(const FlexOptions& options, Prop<QStringList> keys, std::function<QWidget*(const QString&)> build);

/// Children at their natural widths, running on into further lines.
QWidget* wrap(int gap, const Children& children, Justify justify = Justify::start);

struct GridOptions {
    int columns = 1;
    int gap = 12;
    /// Takes the place of `columns`.
    std::function<int(int width)> columnsFor;
    /// Fewer columns, down to one, until every child has its natural width, as larger text may ask. Only as many as
    /// fill each line alike, so that four stand in two lines of two rather than three and one.
    bool whole = false;
};

/// Lines of equal cells; those of one line are equally high.
QWidget* grid(const GridOptions& options, const Children& children);

/// Children on top of each other, each with all of the room; the first one gives the size. The mouse goes to the
/// topmost, unless that is a `floating` or a `passive` one.
QWidget* stack(const Children& children);
/// A child of a stack at its natural size, in a corner or at an edge.
QWidget* floating(Qt::Alignment align, Insets margin, QWidget* child);
/// Lets the mouse through.
QWidget* passive(QWidget* child);

/// One child for each element.
template <class Range, class Build>
Children each(const Range& range, Build build)
{
    Children children;
    for (const auto& element : range)
        children.push_back(build(element));
    return children;
}

/// The children with a divider between each two.
Children divided(const Children& children);

} // namespace dg::ui
