#pragma once

#include "core/models/status.h"
#include "core/widget/w_paged_list.h"
#include "repository/r_report/model/analytics_model.h"
#include "ui/form.h"
#include "ui/ui.h"

// What the report pages share: the card of one block, its notes, product pictures and the frame of a list report.

namespace dg {

struct WReportCardOptions {
    QString id;
    QString title;
    ui::Prop<QString> subtitle;
    ui::Prop<Status> status;
    ui::Prop<bool> denied;
    ui::Prop<bool> hasData;
    ui::Builder content;
    ui::Action onRetry;
    QString actionLabel;
    ui::Action onAction;
};

/// A block's content, or its spinner, its failure with a retry, or the access note. Data once shown stays.
QWidget* WReportCard(const WReportCardOptions& options);
QWidget* WReportEmpty(const QString& text);
QWidget* WReportThumb(const std::optional<QString>& url, int side);
QString productVariantName(const std::optional<QString>& product, const std::optional<QString>& variant);
QWidget* WStockAlertRow(const StockAlertModel& row, bool showCategory);

/// The filters at the top of a list report, for the page's bar below its title.
/// Left-aligned above a grid that fills the width, centred above a centred column.
QWidget* reportFilterBand(const ui::Children& children, Qt::Alignment align = Qt::AlignHCenter);
QWidget* reportSearchBox(TextController& search, const QString& id, std::function<void()> onSubmit);
/// A grey label over a bold value, in an equal share of its row.
QWidget* reportFigure(const QString& label, const QString& value, QColor color = ui::colors::ink);
/// The hours and minutes of a time.
QString hoursMinutes(const QString& time);

/// A list report's list: from the tablet width on a grid of tiles at most 460 wide and of that height, and a plain
/// list below it.
template <class C, class Build>
QWidget* reportList(const std::shared_ptr<C>& controller, const QString& emptyText, int tileHeight, Build build)
{
    return WPagedTiles(controller, {.emptyText = emptyText, .gridMaxExtent = 460, .itemHeight = tileHeight}, build);
}

/// The same for tiles that show their place in the list, counted from 1.
template <class C, class Build>
QWidget* reportRankedList(const std::shared_ptr<C>& controller, const QString& emptyText, int tileHeight, Build build)
{
    const auto buildRow = [controller, build](int index) {
        return build(controller->items()[std::size_t(index)], index + 1);
    };
    const WPagedListOptions grid{.emptyText = emptyText, .gridMaxExtent = 460, .itemHeight = tileHeight};
    return responsive([=] { return pagedList(controller, {.emptyText = emptyText}, buildRow); },
                      [=] { return pagedList(controller, grid, buildRow); });
}

} // namespace dg
