/*
 * Builds switch, check and radio rows, chips and segmented bars out of the generic `tile`,
 * `pressable` and `canvas`. Nothing here stores a selection: a press goes to the caller's
 * callback, and the look follows once the caller's `Prop` has changed. That is why colours, icons
 * and styles are passed as lambdas that read the props, not as finished values. The three tile
 * kinds share `toggleTile` and differ in their mark, the end it stands at and what a press
 * reports.
 */
#include "ui/choice.h"

#include "ui/layout.h"

#include <QPainter>

namespace dg::ui {
namespace {

QColor markColor(bool on, bool enabled)
{
    return withOpacity(on ? colors::primary : colors::hint, enabled ? 1 : 0.4F);
}

// `[=]` copies the props behind the references, so the lambdas stay valid after the caller's
// options are gone.
QWidget* iconMark(const Prop<bool>& on, const Prop<bool>& enabled, Icon whenOn, Icon whenOff)
{
    return icon([=] { return on() ? whenOn : whenOff; }, 24, [=] { return markColor(on(), enabled()); });
}

QWidget* toggleTile(const ToggleOptions& options, QWidget* leading, QWidget* trailing, bool isRadio = false)
{
    // A switch or check tile reports the negated value, so false is sent while it is on. A radio
    // tile sends true even when it is on already. Without `onChanged` the tile is disabled,
    // because calling an empty `std::function` throws.
    return tile({.id = options.id,
                 .leading = leading,
                 .title = options.title,
                 .subtitle = options.subtitle,
                 .trailing = trailing,
                 .onTap = [=, value = options.value, onChanged = options.onChanged] { onChanged(isRadio || !value()); },
                 .enabled = options.onChanged ? options.enabled : false,
                 .padding = options.padding,
                 .radius = 10,
                 .checked = options.value});
}

} // namespace

QWidget* switchMark(Prop<bool> on, Prop<bool> enabled)
{
    const auto paint = [=](QPainter& painter, const QRectF& bounds) {
        QRectF track(0, 0, 44, 26);
        track.moveCenter(bounds.center());
        painter.fillPath(roundedPath(track, pill),
                         withOpacity(on() ? colors::primary : colors::lineStrong, enabled() ? 1 : 0.45F));
        // The knob keeps 3 free above, below and at the end where it rests. On a track from 0 to
        // 44 it spans 3 to 23 when off and 21 to 41 when on.
        painter.fillPath(roundedPath({on() ? track.right() - 23 : track.left() + 3, track.top() + 3, 20, 20}, pill),
                         colors::white);
    };
    // The comma reads both props; `&&` would skip `enabled` while `on` is false, and a change of
    // it would go unnoticed.
    return canvas({.size = {44, 26}, .repaintOn = [=] { on(), enabled(); }}, paint);
}

QWidget* checkMark(Prop<bool> on, Prop<bool> enabled)
{
    return iconMark(on, enabled, icons::checkBox.round(), icons::checkBoxOutlineBlank.round());
}

QWidget* radioMark(Prop<bool> on, Prop<bool> enabled)
{
    return iconMark(on, enabled, icons::radioButtonChecked, icons::radioButtonUnchecked);
}

QWidget* switchTile(const ToggleOptions& options)
{
    return toggleTile(options, options.secondary, switchMark(options.value, options.enabled));
}

QWidget* checkTile(const ToggleOptions& options)
{
    return toggleTile(options, checkMark(options.value, options.enabled), options.secondary);
}

QWidget* radioTile(const ToggleOptions& options)
{
    return toggleTile(options, radioMark(options.value, options.enabled), options.secondary, true);
}

QWidget* chip(const ChipOptions& options)
{
    const Prop<QColor> ink = [selected = options.selected, enabled = options.enabled] {
        return !enabled() ? colors::hint : selected() ? colors::primaryDark : colors::ink;
    };
    const auto style = [selected = options.selected] {
        return BoxStyle{.color = selected() ? colors::primaryTint : colors::white,
                        .border = selected() ? colors::primary : colors::lineStrong,
                        .radius = pill,
                        .padding = {14, 0},
                        .height = 36,
                        .align = Qt::AlignCenter};
    };
    return pressable(
        {.id = options.id, .onTap = options.onTap, .enabled = options.enabled, .checked = options.selected}, style,
        row({.gap = 6}, {options.icon ? icon(options.icon, 18, ink) : nullptr,
                         text(options.label, {.size = 13, .weight = 600, .color = ink, .maxLines = 1})}));
}

QWidget* segmented(const std::vector<Segment>& segments, Prop<int> selected, std::function<void(int)> onSelect)
{
    Children cells;
    for (const Segment& segment : segments) {
        // Taken before the push, so it is the segment's position, 0 for the first. A `selected`
        // that matches no position highlights nothing.
        const int index = int(cells.size());
        const Prop<bool> isSelected = [=] { return selected() == index; };
        const Prop<QColor> ink = [=] { return isSelected() ? colors::primaryDark : colors::muted; };
        const auto style = [=] {
            return BoxStyle{.color = isSelected() ? colors::primaryTint : colors::none,
                            .radius = pill,
                            .padding = {12, 0},
                            .height = 36,
                            .align = Qt::AlignCenter};
        };
        // A press on the selected segment is dropped, so `onSelect` runs only with a different
        // index.
        const auto choose = [=] {
            if (!isSelected())
                onSelect(index);
        };
        cells.push_back(
            pressable({.id = segment.id, .onTap = choose, .checked = isSelected}, style,
                      row({.gap = 6}, {segment.icon ? icon(segment.icon, 18, ink) : nullptr,
                                       text(segment.label, {.weight = 600, .color = ink, .maxLines = 1})})));
    }
    return box({.color = colors::white, .border = colors::lineStrong, .radius = pill, .padding = 4},
               grid({.columns = int(cells.size()), .gap = 4}, cells));
}

} // namespace dg::ui
