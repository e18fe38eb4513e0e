/*
 * Draws a product's thumbnail and its stock pill. The thumbnail puts the name's initial, or an
 * icon for a blank name, on a tinted ground; that ground is the whole result when there is no
 * image address, and is otherwise handed to the picture.
 */
#include "core/widget/w_product.h"

#include "core/utils/formatter.h"
#include "core/widget/w_ui.h"

#include <QTextBoundaryFinder>

namespace dg {

using namespace ui;

// Cuts at a grapheme boundary, since one visible character can take several UTF-16 units, as an
// emoji or a letter with a combining accent does. A blank name gives an empty text.
QString initialOf(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, trimmed).toNextBoundary()).toUpper();
}

QWidget* WProductThumb(const WProductThumbOptions& options)
{
    // A size of 40 gives a mark of 16; without a fixed size it is 30.
    const double markSize = options.size ? 0.4 * options.size : 30;
    const QString initial = initialOf(options.name);
    auto* mark = [&]() -> QWidget* {
        if (initial.isEmpty())
            return icon(icons::inventory2.outlined(), qRound(markSize), withOpacity(colors::primary, 0.6F));
        // A part of the picture, which keeps its size when the user enlarges the text.
        const TextScaleLimit ofThePicture(1.0);
        return text(initial, {.size = markSize, .weight = 700, .color = withOpacity(colors::primary, 0.75F)});
    }();
    auto* ground = box({.color = colors::primaryTint,
                        .radius = options.radius,
                        .padding = {0, options.clearAbove, 0, 0},
                        .width = options.size,
                        .height = options.size,
                        .align = Qt::AlignCenter},
                       mark);
    if (options.imageUrl.isEmpty())
        return ground;
    return picture(options.imageUrl, {.size = {options.size, options.size}, .radius = options.radius}, ground);
}

QWidget* WStockPill(Number qty, const QString& unit, const QString& label)
{
    constexpr int lowAt = 5;
    const auto pillOf = [](const QString& content, WTone tone) {
        return box({.color = tone.background, .radius = pill, .padding = {8, 2}},
                   text(content, {.size = 11, .weight = 700, .color = tone.foreground, .maxLines = 1}));
    };
    // Zero and less show no label, unit or number. Below, a quantity of 5 still takes the warning
    // tone and 6 the neutral one.
    if (qty <= 0)
        return pillOf("Habis", WTone::danger);
    return pillOf(label + Formatter::qty(qty) + (unit.isEmpty() ? QString() : u' ' + unit),
                  qty <= lowAt ? WTone::warning : WTone::neutral);
}

} // namespace dg
