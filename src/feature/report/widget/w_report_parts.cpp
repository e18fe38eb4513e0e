/*
 * Holds the building blocks shared by the report's sections: the card frame, messages for empty or
 * failed states, thumbnails, stock rows and small text helpers. A card asks its option callbacks
 * for access, status and data, and picks one body from the answers, so a section supplies only its
 * content and what retry does. The row and text helpers take optional model fields and replace
 * missing ones with fallbacks, so callers pass them on unchecked.
 */
#include "feature/report/widget/w_report_parts.h"

#include "core/utils/formatter.h"
#include "core/widget/w_ui.h"
#include "feature/report/controller/report_section.h"

namespace dg {

using namespace ui;

namespace {

// The shared look of denied, failed and empty states; `below` is for a button such as retry.
QWidget* note(Icon symbol, const QString& message, QWidget* below = nullptr)
{
    return padded({8, 20},
                  column({.gap = 8, .align = Align::center},
                         {icon(symbol, 40, colors::lineStrong),
                          text(message, {.size = 13.5, .color = colors::muted, .align = Qt::AlignHCenter}), below}));
}

} // namespace

QWidget* WReportCard(const WReportCardOptions& options)
{
    const auto& o = options;
    auto* title = column({.gap = 2}, {text(o.title, {.size = 16, .weight = 700, .maxLines = 1}),
                                      text(o.subtitle, {.size = 12.5, .color = colors::muted, .maxLines = 2})});
    QWidget* action = nullptr;
    // Without a label there is no action at all; with one, it shows only while access is not
    // denied.
    if (!o.actionLabel.isEmpty())
        action = when([o] { return !o.denied(); },
                      [o] {
                          return textButton(
                              {.id = o.id + ".action", .label = o.actionLabel, .onTap = o.onAction, .height = 28});
                      });
    // The order of the checks decides what wins. Denied access hides even data already loaded. An
    // error replaces the content only when there is no data, so a failed refresh leaves the old
    // figures up. The spinner needs a pending status and no data; a finished load without data
    // goes to `content`, which has to cope with being empty. The options are captured by copy, as
    // the reference may be gone when this runs.
    auto* body = dynamic([o]() -> QWidget* {
        const Status status = o.status();
        if (o.denied())
            return note(icons::lock.outlined(), reportAccessText);
        if (status.isError() && !o.hasData())
            return note(icons::cloudOff.outlined(), status.message(),
                        textButton({.id = o.id + ".retry", .label = "Coba lagi", .onTap = o.onRetry}));
        if (o.hasData() || !status.isPending())
            return o.content();
        return box({.height = 120}, spinner());
    });
    return named(
        o.id, WPanel({.padding = 16},
                     // At the top, so that the titles of two cards side by side line up.
                     column({.gap = 14}, {row({.gap = 8, .align = Align::start}, {expanded(title), action}), body})));
}

QWidget* WReportEmpty(const QString& message)
{
    return note(icons::insights.outlined(), message);
}

QWidget* WReportThumb(const std::optional<QString>& url, int side)
{
    const QString address = url.value_or(QString());
    const auto fallback = [side] {
        return box(
            {.color = WTone::neutral.background, .radius = 10, .width = side, .height = side, .align = Qt::AlignCenter},
            icon(icons::inventory2.outlined(), side / 2, colors::hint));
    };
    // An address ending in the default image's name counts as no picture and gets the icon.
    if (address.isEmpty() || address.endsWith("image-default.jpeg"))
        return fallback();
    return picture(address, {.size = {side, side}, .radius = 10}, fallback());
}

// "Kopi" with "Besar" gives "Kopi - Besar", and with a variant called "no-name" just "Kopi". A
// variant without a product stands alone, and "-" means neither is known. Both are trimmed first,
// so blanks count as missing.
QString productVariantName(const std::optional<QString>& product, const std::optional<QString>& variant)
{
    const QString name = product.value_or(QString()).trimmed();
    const QString kind = variant.value_or(QString()).trimmed();
    if (!kind.isEmpty() && kind != "no-name")
        return name.isEmpty() ? kind : name + " - " + kind;
    return name.isEmpty() ? "-" : name;
}

QWidget* WStockAlertRow(const StockAlertModel& alert, bool showCategory)
{
    const StockAlertQtyModel stock = alert.stock.value_or(StockAlertQtyModel());
    const QString unit = alert.firstUnit ? alert.firstUnit->name.value_or(QString()) : QString();
    const QString category = showCategory && alert.category ? alert.category->name.value_or(QString()) : QString();
    // Trimmed because an alert without a unit would otherwise end in a space.
    const QString minimum = ("Minimum " + Formatter::qty(stock.minQty) + " " + unit).trimmed();
    // A missing quantity counts as 0, so it reads "Habis", as do negative ones.
    const double left = stock.stock ? double(*stock.stock) : 0;
    auto* pill = left <= 0 ? WPill("Habis", WTone::danger)
                           : WPill(("Sisa " + Formatter::qty(stock.stock) + " " + unit).trimmed(), WTone::warning);
    const QString name = productVariantName(alert.product ? alert.product->name : std::nullopt,
                                            alert.variation ? alert.variation->name : std::nullopt);
    return row({.gap = 12}, {WReportThumb(alert.product ? alert.product->image : std::nullopt, 40),
                             expanded(column({.gap = 2}, {text(name, {.size = 14, .weight = 600, .maxLines = 1}),
                                                          caption(dotted({category, minimum}), 1)})),
                             maxWidth(140, pill)});
}

QWidget* reportFilterBand(const Children& children, Qt::Alignment align)
{
    // The margin outside the limit, as a report's scrolling column has it, so that the two line up.
    return padded({16, 0, 16, 12}, maxWidth(720, column({.gap = 10}, children), align));
}

// The submitted text is not passed on: `onSubmit` has to read it from `search`.
QWidget* reportSearchBox(TextController& search, const QString& id, std::function<void()> onSubmit)
{
    return searchField(search,
                       {.id = id, .hint = "Cari produk", .onSubmit = [onSubmit](const QString&) { onSubmit(); }});
}

QWidget* reportFigure(const QString& label, const QString& value, QColor color)
{
    return expanded(column({.gap = 2}, {text(label, {.size = 12, .color = colors::muted, .maxLines = 1}),
                                        text(value, {.size = 14, .weight = 700, .color = color, .fit = true})}));
}

// Cuts the text without parsing it: "08:30:00" becomes "08:30", and anything under five characters
// comes back unchanged.
QString hoursMinutes(const QString& time)
{
    return time.size() < 5 ? time : time.left(5);
}

} // namespace dg
