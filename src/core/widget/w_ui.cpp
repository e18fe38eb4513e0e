/*
 * Builds shared widgets out of the `ui` primitives, along with small text helpers, a date range
 * picker and a painted line pattern. Many take a `Prop` or a function instead of a value, so that
 * what they show can follow state. The empty, placeholder and failure views are layers of one
 * widget, and the loading helper picks between a spinner, the failure view and the content.
 */
#include "core/widget/w_ui.h"

#include "core/utils/formatter.h"
#include "core/utils/responsive.h"
#include "core/utils/thousands_input_formatter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dg {

using namespace ui;

namespace {

// Takes its arguments by value, since they must outlast the wait for the picker. The page may
// close during that wait, and then `onChanged` is not called; nor is it when the user cancels.
Task<> changeRange(DateRange initial, std::function<void(DateRange)> onChanged, RouteRef page)
{
    if (const auto range = co_await pickDateRange(initial); range && page->isOpen())
        onChanged(*range);
}

} // namespace

QString orDash(const std::optional<QString>& text)
{
    return text.value_or("-");
}

QString filledOrDash(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? *text : QString("-");
}

QString dotted(QStringList parts)
{
    // A null QString equals an empty one, so this removes both: "A", "" and "B" become "A · B".
    parts.removeAll(QString());
    return parts.join(" · ");
}

// Keeps a reference, so the observable must outlive the widget that uses the result.
Prop<bool> whileLoading(const Observable<Status>& status)
{
    return [&status] { return status->isLoading(); };
}

QWidget* WButton(const ButtonOptions& options)
{
    return filledButton(options);
}

QWidget* WPanel(const WPanelOptions& options, QWidget* child)
{
    return pressable({.id = options.id, .onTap = options.onTap},
                     {.color = options.color, .border = colors::line, .radius = 12, .padding = options.padding}, child);
}

QWidget* WSection(const QString& title, const Children& children)
{
    return card(16, column({.gap = 10}, {text(title, {.size = 15, .weight = 700}), column({}, children)}));
}

QWidget* WSectionHeader(Prop<QString> title, const QString& action, Action onTap)
{
    auto* link = action.isEmpty() ? nullptr : textButton({.label = action, .onTap = std::move(onTap), .height = 32});
    return row({.gap = 8}, {expanded(text(std::move(title), {.size = 16, .weight = 700, .maxLines = 2})), link});
}

QWidget* WPill(Prop<QString> label, WTone tone, Icon symbol)
{
    return box({.color = tone.background, .radius = pill, .padding = {10, 3}},
               row({.gap = 4},
                   {symbol ? icon(symbol, 14, tone.foreground) : nullptr,
                    text(std::move(label), {.size = 12, .weight = 600, .color = tone.foreground, .maxLines = 1})}));
}

QWidget* WIconBadge(Icon symbol, WTone tone, int size)
{
    const auto paint = [=](QPainter& painter, const QRectF& bounds) {
        // The bounds may be larger than the badge, so the square is centred in them. A size of 40
        // has corners of 12 and a symbol of 20.
        QRectF square(0, 0, size, size);
        square.moveCenter(bounds.center());
        painter.fillPath(roundedPath(square, 0.3 * size), tone.background);
        paintIcon(painter, square, symbol, size / 2, tone.foreground);
    };
    return canvas({.size = {size, size}}, paint);
}

QWidget* WStatCard(Prop<QString> label, Prop<QString> value, WTone tone, Icon symbol)
{
    // Fills the whole rounded shape but clips it to the top 3 pixels, so that the strip follows
    // the rounding of the corners.
    const auto paintStrip = [tone](QPainter& painter, const QRectF& bounds) {
        painter.setClipRect(QRectF(0, 0, bounds.width(), 3));
        painter.fillPath(roundedPath(bounds, 12), tone.foreground);
    };
    auto* heading =
        row({.gap = 6}, {symbol ? icon(symbol, 18, tone.foreground) : nullptr, expanded(caption(std::move(label), 1))});
    auto* figure = text(std::move(value), {.size = 20, .weight = 800, .fit = true});
    return card(0, canvas({}, paintStrip, column({.gap = 6, .padding = {14, 16, 14, 14}}, {heading, figure})));
}

QWidget* WInfoRow(Prop<QString> label, Prop<QString> value, bool emphasised)
{
    const double size = emphasised ? 16 : 14;
    return row(
        {.gap = 16, .padding = {0, 5}, .align = Align::start, .justify = Justify::spaceBetween},
        {text(std::move(label),
              {.size = size, .weight = emphasised ? 800 : 400, .color = emphasised ? colors::ink : colors::muted}),
         text([value] { return value().isEmpty() ? " " : value(); },
              {.size = size, .weight = emphasised ? 800 : 600, .align = Qt::AlignRight})});
}

QWidget* WShortcut(Icon symbol, const QString& label, Action onTap)
{
    auto* badge =
        box({.color = colors::primary, .radius = pill, .width = 48, .height = 48}, icon(symbol, 24, colors::white));
    return pressable(
        {.onTap = std::move(onTap)}, {.radius = 12, .padding = {2, 8}},
        column({.gap = 6, .align = Align::center},
               {badge, text(label, {.size = 12, .weight = 600, .align = Qt::AlignHCenter, .maxLines = 1})}));
}

QWidget* WEmptyState(const WEmptyStateOptions& options)
{
    auto* badge = box({.color = options.tone.background, .radius = pill, .width = 112, .height = 112},
                      icon(options.icon, 52, options.tone.foreground));
    auto* action = options.actionLabel.isEmpty()
                       ? nullptr
                       : box({.padding = {0, 10, 0, 0}, .minWidth = 160},
                             filledButton({.label = options.actionLabel, .onTap = options.onAction, .height = 44}));
    return box(
        {.padding = 24, .align = Qt::AlignVCenter},
        maxWidth(360,
                 column({.gap = 8, .align = Align::center},
                        {padded({0, 0, 0, 10}, badge),
                         text(options.title, {.size = 16, .weight = 700, .align = Qt::AlignHCenter, .maxLines = 8}),
                         text(options.message, {.color = colors::muted, .align = Qt::AlignHCenter, .maxLines = 8}),
                         action})));
}

QWidget* WPlaceholder(const WPlaceholderOptions& options)
{
    // Without a title the message moves up into its place. A retry action brings the button and
    // the warning tone.
    const bool hasTitle = !options.title.isEmpty();
    return WEmptyState({.icon = options.icon,
                        .title = hasTitle ? options.title : options.message,
                        .message = hasTitle ? options.message : QString(),
                        .actionLabel = options.onRetry ? "Coba lagi" : "",
                        .onAction = options.onRetry,
                        .tone = options.onRetry ? WTone::warning : WTone::primary});
}

QWidget* failurePlaceholder(const QString& message, Action onRetry)
{
    return WPlaceholder({.message = message, .icon = icons::cloudOff.outlined(), .onRetry = std::move(onRetry)});
}

// Holds `status` by reference, so it must outlive the widget. `content` runs on a build that is
// neither pending nor failed.
QWidget* whenLoaded(const Observable<Status>& status, Action onRetry, Builder content)
{
    return keyed([&status] { return status(); },
                 [=](const Status& now) {
                     if (now.isPending())
                         return padded(24, spinner());
                     return now.isError() ? scrollView({}, failurePlaceholder(now.message(), onRetry)) : content();
                 });
}

QWidget* WFormPage(Prop<QString> title, Builder content)
{
    // Restyled and not built anew, so that the fields' errors survive a resize.
    const auto ground = [] { return BoxStyle{.color = Breakpoints::isTablet() ? colors::background : colors::white}; };
    // On a phone both boxes remain, with an empty style, so the tree is the same at either width.
    const auto seat = [] {
        return Breakpoints::isTablet() ? BoxStyle{.align = Qt::AlignHCenter | Qt::AlignTop} : BoxStyle();
    };
    const auto sheet = [] {
        return Breakpoints::isTablet()
                   ? BoxStyle{.color = colors::white, .border = colors::line, .radius = 12, .padding = 24, .width = 480}
                   : BoxStyle();
    };
    return page({.title = std::move(title)},
                box(ground, scrollView({.padding = 24}, box(seat, box(sheet, content())))));
}

QWidget* WGrid(int columns, int spacing, const Children& children)
{
    return grid({.columns = columns, .gap = spacing}, children);
}

QWidget* WMaxWidth(int width, QWidget* child)
{
    return maxWidth(width, aligned(Qt::AlignTop, child));
}

QWidget* WTotalBar(const WTotalBarOptions& options)
{
    const TextStyle style{.size = 15, .weight = 700, .color = colors::white, .maxLines = 1};
    return pressable({.id = "totalBar", .onTap = options.onTap},
                     {.color = colors::primary, .padding = {16, 0, 10, 0}, .height = 56},
                     row({.gap = 12}, {text(options.count, style),
                                       box({.color = withOpacity(colors::white, 0.5F), .width = 1, .height = 22}),
                                       text(options.label, style), spacer(), text(options.amount, style),
                                       icon(icons::chevronRight, 24, colors::white)}));
}

// Draws parallel lines that lean 0.6 pixels to the left for each pixel down, the first starting
// 45% across the top. Row by row it goes through the lines from left to right and writes the few
// pixels that each one touches. `gap` must be above zero, or the inner loop would not advance, and
// wide enough that neighbours do not overlap, since pixels are overwritten and not blended.
void WLinePattern::paint(QPainter& painter, QSizeF size) const
{
    // The lines are drawn here and laid on at once: the raster engine hands each long antialiased line of a painter to
    // its thread pool, and so the lines of the sign-in pages' brand pane took most of the time to open those pages.
    constexpr double slope = 0.6;
    constexpr int rowParts = 4;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage lines((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // An empty size, or an image that cannot be allocated, draws nothing.
    if (lines.isNull())
        return;
    lines.fill(Qt::transparent);
    const QRgb ink = qPremultiply(color.rgba());
    // Premultiplied colours are dimmed by scaling all four channels alike. White with an alpha of
    // 34 is 34 in each channel, and a share of a half makes it 17.
    const auto inked = [ink](double share) {
        const auto part = [share](int channel) { return int(std::lround(channel * share)); };
        return qRgba(part(qRed(ink)), part(qGreen(ink)), part(qBlue(ink)), part(qAlpha(ink)));
    };
    // A line of a pixel or less is shared between the two pixels nearest its middle in each row, as the painter shares
    // it; a wider one covers what it crosses. The reach is how far from its middle, along a row, a line colours.
    const bool isThin = ratio <= 1;
    // A slanted line is wider along a row than across itself, by hypot(1, 0.6) or about 1.17. At a
    // ratio of 2 the line is 2 device pixels thick and reaches about 1.17 to either side.
    const double reach = isThin ? 1.0 : 0.5 * ratio * std::hypot(1.0, slope);
    // Splits the row into four strips, takes how much of the pixel's width the line covers at the
    // middle of each, and averages them, because the line moves 0.6 pixels within one row.
    const auto covered = [reach](int x, double start) {
        double share = 0;
        for (int part = 0; part < rowParts; ++part) {
            const double centre = start - slope * (part + 0.5) / rowParts;
            share += std::clamp(std::min(x + 1.0, centre + reach) - std::max(double(x), centre - reach), 0.0, 1.0);
        }
        return share / rowParts;
    };
    // In device pixels: at a ratio of 1, a width of 400 and the default gap the lines start at
    // 180, 194, 208 and so on.
    const double first = ratio * 0.45 * size.width();
    const double spacing = ratio * gap;
    for (int y = 0; y < lines.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(lines.scanLine(y));
        for (int i = 0;; ++i) {
            const double top = first + i * spacing;
            // The line is wholly past the right edge in this row, and so are those after it. They
            // may lean into view further down, so this is tested anew in each row.
            if (top - slope * (y + 1) - reach >= lines.width())
                break;
            const double right = top - slope * y + reach;
            if (right < 0)
                continue;
            // Runs from the line's left end at the bottom of the row to its right end at the top,
            // cut to the image so that no write leaves the scan line.
            const int from = std::max(0, int(std::floor(right - slope - 2 * reach)));
            const int to = std::min(lines.width() - 1, int(right));
            for (int x = from; x <= to; ++x) {
                // A thin line whose middle is at 10.2 gives pixel 9 a share of 0.3 and pixel 10
                // one of 0.7, which add up to a whole.
                row[x] = inked(isThin ? std::max(0.0, 1 - std::abs(x + 0.5 - (top - slope * (y + 0.5))))
                                      : covered(x, top - slope * y));
            }
        }
    }
    // Lets the painter lay the image on at its logical size, not enlarged by the ratio.
    lines.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), lines);
}

QWidget* WBrandBlock(Radius radius, Insets padding, QWidget* child, WLinePattern pattern)
{
    const auto paint = [=](QPainter& painter, const QRectF& bounds) {
        const QPainterPath shape = roundedPath(bounds, radius);
        painter.fillPath(shape, colors::primary);
        // The pattern covers the whole rectangle and would spill over rounded corners; a square
        // block needs no clip.
        if (radius.top > 0 || radius.bottom > 0)
            painter.setClipPath(shape);
        pattern.paint(painter, bounds.size());
    };
    return canvas({}, paint, padded(padding, child));
}

Task<std::optional<DateRange>> pickDateRange(DateRange initial)
{
    const int year = Clock::today().year();
    // In 2030 this offers 1 January 2020 to 1 January 2031.
    const auto days = co_await showDateRangePicker({{year - 10, 1, 1}, {year + 1, 1, 1}}, initial.start, initial.end);
    co_return days ? std::optional(DateRange{days->first, days->second}) : std::nullopt;
}

QWidget* WDateRangeButton(Prop<DateRange> range, std::function<void(DateRange)> onChanged)
{
    const auto label = [range] { return Formatter::date(range().start) + " - " + Formatter::date(range().end); };
    // The page is taken while the button is built, so the button must be created during that
    // page's build. The range is read at the tap, so the picker opens on the current one.
    return outlinedButton({.id = "dateRange",
                           .label = label,
                           .icon = icons::calendarMonth.outlined(),
                           .onTap = [=, page = Route::building()] { spawn(changeRange(range(), onChanged, page)); },
                           .iconAfter = true});
}

TextEdit groupThousands(const TextEdit& edit)
{
    // The caret goes through the formatter too, because added or removed separators shift its
    // place in the text.
    const auto [text, caret] = ThousandsInputFormatter::formatEditUpdate(edit.text, edit.caret);
    return {text, caret};
}

} // namespace dg
