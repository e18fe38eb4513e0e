#pragma once

#include "core/controllers/paged_list.h"
#include "core/utils/responsive.h"
#include "ui/scroll.h"

namespace dg {

/// Leaves room below the last row for the page's floating button.
inline constexpr ui::Insets clearOfFab{16, 16, 16, 92};

struct WPagedListOptions {
    ui::Prop<QString> emptyText;
    ui::Insets padding = 16;
    /// Makes it a grid of cells that are at most this wide. 0 is a list.
    int gridMaxExtent = 0;
    /// Takes the place of `gridMaxExtent`: the count of cells for the width within the padding.
    std::function<int(int width)> columnsFor;
    /// The height of a grid's cell. Without either of these two, a line is as high as its cells ask.
    int itemHeight = 0;
    double aspectRatio = 0;
    /// Takes the place of both: the height of a cell of that width.
    std::function<int(int cellWidth)> cellHeight;
    /// Keeps the rows in the middle of a wide window. 0 is no limit.
    int maxWidth = 0;
    /// Scrolls with the rows, above them.
    ui::Builder header;
};

QWidget* pagedList(const std::shared_ptr<PagedListState>& controller, const WPagedListOptions& options,
                   std::function<QWidget*(int index)> buildRow);

/// The rows of a paged controller with their loading, failed and empty states. It needs a given height: expand it.
template <class C, class Build>
QWidget* WPagedList(const std::shared_ptr<C>& controller, const WPagedListOptions& options, Build itemBuilder)
{
    return pagedList(controller, options, [controller, itemBuilder](int index) -> QWidget* {
        return itemBuilder(controller->items()[std::size_t(index)]);
    });
}

/// The grid that `options` describe, but a plain list on a phone.
template <class C, class Build>
QWidget* WPagedTiles(const std::shared_ptr<C>& controller, const WPagedListOptions& options, Build itemBuilder)
{
    WPagedListOptions onPhone = options;
    onPhone.gridMaxExtent = onPhone.itemHeight = 0;
    return responsive([=] { return WPagedList(controller, onPhone, itemBuilder); },
                      [=] { return WPagedList(controller, options, itemBuilder); });
}

} // namespace dg
