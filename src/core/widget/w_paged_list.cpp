/*
 * Shows a paged controller's rows, or a placeholder while it has none. The rows end in a spinner
 * tile that asks for the next page, and the list, the empty state and the failure view all reload
 * through `refreshList`. Whether there are rows is decided first, so an error status does not hide
 * rows that are still held.
 */
#include "core/widget/w_paged_list.h"

#include "base/event_loop.h"
#include "core/widget/w_ui.h"

namespace dg {

using namespace ui;

namespace {

constexpr int gap = 12;

/// Asks for the next page when it comes into view, and again after a reload that it sat through.
QWidget* loadingTile(const std::shared_ptr<PagedListState>& controller)
{
    auto* tile = padded(16, spinner({.size = 28}));
    watch(tile, [tile, controller] {
        // A load may be running when the tile is built; the watch runs again when the status
        // changes and asks then. `post` leaves the request to the event loop instead of starting
        // it inside the watch.
        if (!controller->status->isLoading())
            post(tile, [controller] { spawn(controller->loadMore()); });
    });
    return tile;
}

ListOptions listOptions(const WPagedListOptions& options)
{
    ListOptions list{
        .padding = options.padding, .gap = gap, .columnsFor = options.columnsFor, .maxWidth = options.maxWidth};
    // Rounds up to the fewest columns whose cells stay within the extent, counting the gaps
    // between them. A width of 500 and an extent of 200 give 723 / 212 = 3 cells of about 158; two
    // would be 244 wide.
    if (const int extent = options.gridMaxExtent)
        list.columnsFor = [extent](int width) { return (width + extent + 2 * gap - 1) / (extent + gap); };
    if (options.itemHeight || options.aspectRatio > 0)
        list.cellHeight = [fixed = options.itemHeight, ratio = options.aspectRatio](int width) {
            return fixed ? fixed : qRound(width / ratio);
        };
    // Set last, so that it wins over the fixed height and the ratio.
    if (options.cellHeight)
        list.cellHeight = options.cellHeight;
    list.header = options.header ? options.header() : nullptr;
    return list;
}

} // namespace

QWidget* pagedList(const std::shared_ptr<PagedListState>& controller, const WPagedListOptions& options,
                   std::function<QWidget*(int)> buildRow)
{
    const auto refresh = [controller] { return controller->refreshList(); };

    const auto rows = [=]() -> QWidget* {
        ListOptions layout = listOptions(options);
        layout.footer = [controller] { return loadingTile(controller); };
        layout.onRefresh = refresh;
        const auto state = [controller] {
            return ListState{controller->rowCount(), controller->revision(), controller->hasMore()};
        };
        auto* view = list(layout, state, buildRow);
        // Another query's rows start at their top.
        watch(view, [view, controller, shown = controller->queryCount()]() mutable {
            // `exchange` stores the new count and returns the old one, so the view jumps up once
            // for a changed count.
            if (std::exchange(shown, controller->queryCount()) != controller->queryCount())
                view->scrollTo(0);
        });
        return view;
    };

    const auto placeholder = [=] {
        return dynamic([=]() -> QWidget* {
            const Status status = controller->status();
            if (status.isPending())
                return spinner();
            return scrollView({.onRefresh = refresh}, status.isError()
                                                          ? failurePlaceholder(status.message(), refresh)
                                                          : WPlaceholder({.message = options.emptyText()}));
        });
    };
    return when([controller] { return controller->rowCount() > 0; }, rows, placeholder);
}

} // namespace dg
