/*
 * Shows a long list by building only the rows in or near view. Each arrangement walks over the
 * lines from the top, using measured heights where known and an estimate elsewhere, builds and
 * places the lines in reach, and discards the other rows. The sum of those heights becomes the
 * extent to scroll through, which grows more exact as more lines are seen. A new state drops what
 * is stale and asks for another arrangement.
 */
#include "ui/scroll.h"

#include <map>

namespace dg::ui {
namespace {

// Rows just out of view are built too, so that the Tab key always finds a next one.
constexpr int overscan = 100;

class List final : public ScrollView {
public:
    List(const ListOptions& options, std::function<QWidget*(int)> buildRow)
        : ScrollView({.padding = options.padding, .onRefresh = options.onRefresh}, nullptr),
          options_(options),
          buildRow_(std::move(buildRow))
    {
        attach(this, options_.header);
    }

    void setState(const ListState& state)
    {
        // A list that only grew keeps its rows. A new revision or a smaller count drops them all,
        // as the empty range 0 to 0 keeps none.
        if (state.revision != state_.revision || state.count < state_.count)
            keepRows(0, 0);
        if (state.count != state_.count || state.revision != state_.revision || !state.hasFooter)
            discard(std::exchange(footer_, nullptr));
        state_ = state;
        relayout(this);
    }

    std::vector<QWidget*> inFocusOrder() const override
    {
        std::vector<QWidget*> widgets{options_.header};
        // The map is sorted by index, so the Tab order follows the rows even when scrolling up
        // built the earlier ones last.
        for (const auto& [index, row] : rows_)
            widgets.push_back(row);
        widgets.push_back(footer_);
        return widgets;
    }

private:
    int measureWidth() const override { return 320; }
    int measureHeight(int) const override { return 320; }

    // The range is half open: first stays, end goes.
    void keepRows(int first, int end)
    {
        std::erase_if(rows_, [&](const auto& entry) {
            const bool goes = entry.first < first || entry.first >= end;
            if (goes)
                discard(entry.second);
            return goes;
        });
    }

    QWidget* rowAt(int index)
    {
        const auto [entry, isNew] = rows_.try_emplace(index);
        if (isNew)
            entry->second = attach(this, buildRow_(index));
        return entry->second;
    }

    /// Builds and places one line, and returns its height.
    int arrangeLine(int first, int columns, const QRect& area)
    {
        const int count = std::min(columns, state_.count - first);
        const auto edge = [&](int column) { return column * (area.width() + options_.gap) / columns; };
        const auto cellWidth = [&](int column) { return edge(column + 1) - edge(column) - options_.gap; };
        // With a given cell height nothing is measured, and the rows are built only by the placing
        // loop below.
        int height = options_.cellHeight ? options_.cellHeight(cellWidth(0)) : 0;
        for (int column = 0; column < count && !options_.cellHeight; ++column)
            height = std::max(height, heightFor(rowAt(first + column), cellWidth(column)));
        for (int column = 0; column < count; ++column)
            place(rowAt(first + column), {area.x() + edge(column), area.y(), cellWidth(column), height});
        return height;
    }

    /// Returns the length of the content, in which lines that were never seen count as high as the last one that was.
    int arrangeRows()
    {
        // This rectangle serves as a cursor: it starts at the top of the scrolled content,
        // possibly above the view, and moves down past each part. Its height is not used.
        QRect area = rect().marginsRemoved(padding()).translated(0, -offset());
        // Centres the content: a width of 1000 with a maximum of 800 has an excess of 200, so the
        // left edge moves by 100 and the right by -100. A maximum of 0 means no limit.
        if (const int excess = area.width() - options_.maxWidth; options_.maxWidth && excess > 0)
            area.adjust(excess / 2, 0, excess / 2 - excess, 0);
        const auto addPart = [&](QWidget* part) {
            const int height = ui::isEmpty(part) ? 0 : heightFor(part, area.width());
            place(part, {area.topLeft(), QSize(area.width(), height)});
            // An empty part takes no gap either.
            area.translate(0, height ? height + options_.gap : 0);
        };
        addPart(options_.header);

        const int columns = std::max(1, options_.columnsFor ? options_.columnsFor(area.width()) : 1);
        // One height for each line, rounded up: 10 rows in 3 columns need 4 lines. New entries are
        // 0, meaning not yet measured.
        heights_.resize(std::size_t((state_.count + columns - 1) / columns));
        int firstShown = state_.count;
        int endShown = 0;
        for (int first = 0; int& known : heights_) {
            if (area.y() + (known ? known : estimate_) > -overscan && area.y() < height() + overscan) {
                // At least 1, since a height of 0 would read as unknown. The estimate follows the
                // latest line measured.
                known = estimate_ = std::max(1, arrangeLine(first, columns, area));
                firstShown = std::min(firstShown, first);
                endShown = first + columns;
            }
            area.translate(0, (known ? known : estimate_) + options_.gap);
            first += columns;
        }
        // With no line in reach, the range runs from the count to 0, and all rows go. The end may
        // lie beyond the count, which does no harm as it is only compared.
        keepRows(firstShown, endShown);

        // The footer is built only once it comes within reach of the view, and is discarded when
        // it leaves it.
        if (!state_.hasFooter || area.y() >= height() + overscan)
            discard(std::exchange(footer_, nullptr));
        else if (!footer_)
            footer_ = attach(this, options_.footer());
        addPart(footer_);
        // Adding the offset turns the cursor back into a length of content; the gap after the last
        // part is taken off.
        return area.y() + offset() - options_.gap + padding().bottom();
    }

    void arrangeContent() override
    {
        if (size().isEmpty())
            return;
        const Untracked untracked;
        // Scrolling builds rows long after the list was made, so its route is made current for
        // them.
        const Route::Scope scope(route_);
        const int before = offset();
        setExtent(arrangeRows());
        // Setting the extent can move the offset, for instance when the content got shorter. The
        // rows then stand where the old offset put them and are arranged once more.
        if (offset() != before)
            setExtent(arrangeRows());
    }

    ListOptions options_;
    std::function<QWidget*(int)> buildRow_;
    RouteRef route_ = Route::building();
    ListState state_;
    std::map<int, QWidget*> rows_;
    std::vector<int> heights_;
    // Stands in for the height of a line until the first one has been measured.
    int estimate_ = 72;
    QWidget* footer_ = nullptr;
};

} // namespace

ScrollView* list(const ListOptions& options, Prop<ListState> state, std::function<QWidget*(int)> buildRow)
{
    // The rows may have shrunk since the list last heard of them.
    auto* result = new List(options, [state, buildRow = std::move(buildRow)](int index) {
        return index < state().count ? buildRow(index) : nullptr;
    });
    state.bind(result, [result](const ListState& value) { result->setState(value); });
    return result;
}

} // namespace dg::ui
