/*
 * Assembles the frame around a screen's body and the tabs that switch between screens, out of the
 * toolkit's row, column and box builders. page() stacks the title bar, the body and an optional
 * foot, and names the foot and the floating button so that Root can find them when it places a
 * snack bar. The bottom bar and the rail both get their entries from partsOf(), which ties icon,
 * label and checked state to the one `selected` property. A tap just reports its index through
 * `onSelect`; the look changes when `selected` does.
 */
#include "ui/page.h"

#include "ui/button.h"
#include "ui/dynamic.h"
#include "ui/scroll.h"

namespace dg::ui {
namespace {

QWidget* bar(const PageOptions& options)
{
    if (!options.title && !options.titleWidget)
        return nullptr;
    // Taken while the page is being built, and kept by the tap handler below: a tap that comes
    // when another route is current does nothing.
    const RouteRef route = Route::building();
    const bool canGoBack = route->previous()->isOpen();
    const auto goBack = [route] {
        if (route->isCurrent())
            Navigator::back();
    };
    auto* back = canGoBack ? iconButton({.id = "page.back",
                                         .icon = icons::arrowBack,
                                         .toolTip = "Kembali",
                                         .onTap = goBack,
                                         .color = colors::ink})
                           : nullptr;
    // The early return above guarantees that `title` is set where there is no `titleWidget`. With
    // both, the widget wins.
    auto* title =
        options.titleWidget ? options.titleWidget : text(*options.title, {.size = 18, .weight = 700, .maxLines = 1});
    auto* line = row({.gap = 8}, {back, expanded(title), row({.gap = 4}, options.actions)});
    return box({.color = colors::white},
               column({}, {box({.padding = {canGoBack ? 8 : 16, 0, 8, 0}, .minHeight = 56}, line), options.belowBar,
                           divider()}));
}

struct DestinationParts {
    PressOptions press;
    Prop<bool> isSelected;
    QWidget* icon;
    QWidget* label;
};

DestinationParts partsOf(const NavigationOptions& options, int index, double labelSize)
{
    // `index` must be in range, as it is not checked. The lambdas below that capture by [=] copy
    // the Destination itself, not this reference, so they may outlive `options`.
    const Destination& destination = options.destinations[std::size_t(index)];
    const Prop<bool> isSelected = [index, selected = options.selected] { return selected() == index; };
    const Prop<QColor> ink = [=] { return isSelected() ? colors::primary : colors::hint; };
    return {.press = {.id = "tab." + destination.label,
                      .onTap = [index, onSelect = options.onSelect] { onSelect(index); },
                      .name = destination.label,
                      .checked = isSelected},
            .isSelected = isSelected,
            .icon = icon([=] { return isSelected() ? destination.selectedIcon : destination.icon; }, 24, ink),
            .label = dynamic([=] {
                // The weight is read inside the builder, so a change of selection reaches it by
                // building the text again. The colour is a property and follows by itself.
                return text(destination.label,
                            {.size = labelSize, .weight = isSelected() ? 700 : 500, .color = ink, .fit = true});
            })};
}

QColor indicator(const Prop<bool>& isSelected)
{
    return isSelected() ? colors::primaryTint : colors::none;
}

QWidget* stacked(const NavigationOptions& options, int index, bool withBadge)
{
    const auto parts = partsOf(options, index, 12);
    const auto& badge = options.destinations[std::size_t(index)].badge;
    QWidget* mark = box(
        [isSelected = parts.isSelected] {
            return BoxStyle{
                .color = indicator(isSelected), .radius = pill, .width = 56, .height = 32, .align = Qt::AlignCenter};
        },
        parts.icon);
    // The badge is built first, as the argument, and only then is the plain mark deleted. It has
    // no parent yet, so nobody else would free it.
    if (withBadge && badge)
        delete std::exchange(mark, badge(parts.isSelected));
    return pressable(
        parts.press, {.radius = 12, .height = 64, .align = Qt::AlignCenter},
        column({.gap = 1, .align = Align::center}, {box({.height = 40, .align = Qt::AlignCenter}, mark), parts.label}));
}

QWidget* sideBySide(const NavigationOptions& options, int index)
{
    const auto parts = partsOf(options, index, 12);
    // Here the tint fills the whole entry. In stacked() it lies on the mark alone, and the
    // pressable around it has no colour of its own.
    const auto style = [isSelected = parts.isSelected] {
        return BoxStyle{.color = indicator(isSelected), .radius = 12, .padding = {14, 0}, .height = 48};
    };
    return pressable(parts.press, style, row({.gap = 14}, {parts.icon, parts.label}));
}

} // namespace

QWidget* page(const PageOptions& options, QWidget* body)
{
    // Laid over the body before the foot is added, so the button floats above the bottom bar
    // rather than on it. The name goes on a Wrapper of its own, which leaves the button's own id
    // as it was.
    if (options.fab)
        body =
            stack({body, floating(Qt::AlignRight | Qt::AlignBottom, 20, named("page.fab", new Wrapper(options.fab)))});
    auto* foot = options.bottomBar ? named("page.bottomBar", new Wrapper(options.bottomBar)) : nullptr;
    return box({.color = options.background}, column({}, {bar(options), expanded(new Wrapper(body)), foot}));
}

QWidget* actionBar(QWidget* child)
{
    return box({.color = colors::white}, column({}, {divider(), padded({16, 12}, child)}));
}

QWidget* navigationBar(const NavigationOptions& options)
{
    Children items;
    for (int index = 0; index < std::ssize(options.destinations); ++index)
        items.push_back(expanded(stacked(options, index, true)));
    return box({.color = colors::white, .height = 68},
               column({}, {divider(), expanded(row({.padding = {4, 0}}, items))}));
}

QWidget* navigationRail(const NavigationOptions& options, bool extended, QWidget* header, QWidget* foot)
{
    Children items{header};
    // Neither form shows a badge: stacked() is told to leave it out, and sideBySide() does not
    // look at it.
    for (int index = 0; index < std::ssize(options.destinations); ++index)
        items.push_back(extended ? sideBySide(options, index) : stacked(options, index, false));
    // The spacer takes the spare height, which pushes the foot to the lower end of the rail.
    items.insert(items.end(), {spacer(), foot});
    return box({.color = colors::white, .width = extended ? 220 : 84},
               scrollView({.padding = {extended ? 12 : 6, 12}}, column({.gap = 4}, items)));
}

} // namespace dg::ui
