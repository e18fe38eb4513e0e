#pragma once

#include "core/models/status.h"
#include "core/utils/date_range.h"
#include "core/widget/w_tone.h"
#include "ui/ui.h"

namespace dg {

/// "-" for a missing text.
QString orDash(const std::optional<QString>& text);
/// "-" for a missing or an empty text.
QString filledOrDash(const std::optional<QString>& text);
/// The parts that are not empty, with " · " between them.
QString dotted(QStringList parts);
/// For a button's `loading` and the like.
ui::Prop<bool> whileLoading(const Observable<Status>& status);

QWidget* WButton(const ui::ButtonOptions& options);

struct WPanelOptions {
    QString id;
    ui::Insets padding = 16;
    ui::Action onTap;
    QColor color = ui::colors::white;
};

QWidget* WPanel(const WPanelOptions& options, QWidget* child);
/// An empty title is left out.
QWidget* WSection(const QString& title, const ui::Children& children);
QWidget* WSectionHeader(ui::Prop<QString> title, const QString& action = {}, ui::Action onTap = {});

QWidget* WPill(ui::Prop<QString> text, WTone tone, ui::Icon icon = {});
QWidget* WIconBadge(ui::Icon icon, WTone tone, int size = 40);
QWidget* WStatCard(ui::Prop<QString> label, ui::Prop<QString> value, WTone tone, ui::Icon icon = {});
QWidget* WInfoRow(ui::Prop<QString> label, ui::Prop<QString> value, bool emphasised = false);
QWidget* WShortcut(ui::Icon icon, const QString& label, ui::Action onTap);

struct WEmptyStateOptions {
    ui::Icon icon = ui::icons::inbox.outlined();
    QString title;
    QString message;
    QString actionLabel;
    ui::Action onAction;
    WTone tone = WTone::primary;
};

QWidget* WEmptyState(const WEmptyStateOptions& options);

struct WPlaceholderOptions {
    QString message;
    ui::Icon icon = ui::icons::inbox.outlined();
    ui::Action onRetry;
    QString title;
};

QWidget* WPlaceholder(const WPlaceholderOptions& options);
/// The placeholder of a load that failed.
QWidget* failurePlaceholder(const QString& message, ui::Action onRetry);
/// A spinner, the failure with its retry, or `content`, which is built anew for each success.
QWidget* whenLoaded(const Observable<Status>& status, ui::Action onRetry, ui::Builder content);
/// The same for a page that keeps what it has: once there is `data`, a reload and its failure change nothing.
template <class T>
QWidget* whenPresent(const Observable<std::optional<T>>& data, const Observable<Status>& status, ui::Action onRetry,
                     ui::Builder content)
{
    return ui::when([&data] { return data->has_value(); }, std::move(content),
                    [&status, onRetry] { return whenLoaded(status, onRetry, [] { return ui::spinner(); }); });
}

/// From the tablet width on, the content sits in a card.
QWidget* WFormPage(ui::Prop<QString> title, ui::Builder content);
QWidget* WGrid(int columns, int spacing, const ui::Children& children);
/// At the top, in the middle, and at most that wide.
QWidget* WMaxWidth(int width, QWidget* child);

struct WTotalBarOptions {
    ui::Prop<QString> count;
    QString label = "Total";
    ui::Prop<QString> amount;
    ui::Action onTap;
};

QWidget* WTotalBar(const WTotalBarOptions& options);

struct WLinePattern {
    QColor color = ui::rgb(0xFFFFFF, 0x22);
    int gap = 14;

    void paint(QPainter& painter, QSizeF size) const;
};

QWidget* WBrandBlock(ui::Radius radius, ui::Insets padding, QWidget* child, WLinePattern pattern = {});

QWidget* WDateRangeButton(ui::Prop<DateRange> range, std::function<void(DateRange)> onChanged);
/// The picker of that button: ten years back, and on to the next New Year.
Task<std::optional<DateRange>> pickDateRange(DateRange initial);

/// For a money field's `formatter`.
ui::TextEdit groupThousands(const ui::TextEdit& edit);

} // namespace dg
