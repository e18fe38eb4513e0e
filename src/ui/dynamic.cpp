/*
 * Replaces the content of a slot in place and carries the focus, and on request the scroll
 * offsets, over to the new content. `Slot::rebuild` does the swap; `dynamic` runs it from a watch,
 * `when` through `keyed`, and `byWidth` from a width class that is set during layout.
 */
#include "ui/dynamic.h"

#include "ui/focus.h"
#include "ui/layer.h"
#include "ui/scroll.h"

namespace dg::ui {
namespace {

/// What tells a control from the others of its screen.
QString identityOf(const QWidget* widget)
{
    // The newline keeps this from ever being empty, so `rebuild` can use an empty string for "no
    // focus to restore".
    return widget->objectName() + u'\n' + widget->accessibleName();
}

class WidthSlot final : public Slot {
public:
    WidthSlot(std::function<int(int)> classOf, std::function<QWidget*(int)> build) : classOf_(std::move(classOf))
    {
        // The class has no value until the first `arrange`, so nothing is built before the width
        // is known.
        Prop<std::optional<int>>(class_).bind(this, [this, build = std::move(build)](std::optional<int> widthClass) {
            if (widthClass)
                rebuild([&] { return build(*widthClass); }, true);
        });
    }

    bool isEmpty() const override { return false; }

private:
    void arrange() override
    {
        class_ = classOf_(width());
        Slot::arrange();
    }

    std::function<int(int)> classOf_;
    Observable<std::optional<int>> class_;
};

} // namespace

void Slot::rebuild(const Builder& build, bool keepsScrolling)
{
    const QWidget* focused = child() ? window()->focusWidget() : nullptr;
    const QString focus = focused && isAncestorOf(focused) ? identityOf(focused) : QString();
    std::vector<int> offsets;
    if (keepsScrolling)
        std::ranges::transform(descendants<ScrollView>(child()), std::back_inserter(offsets), &ScrollView::offset);

    // A rebuild may come long after the slot was made, so the route and the scale limit of that
    // time are set again for the new parts.
    const Route::Scope scope(route_);
    const TextScaleLimit limit(textScaleLimit_);
    // The old content goes first, so that a text or a form belongs to one widget at a time.
    {
        const Untracked untracked;
        setChild(nullptr);
    }
    // Stays outside `Untracked`, since `dynamic` follows the observables that are read here; the
    // swaps around it must add none.
    QWidget* content = build();
    const Untracked untracked;
    setChild(content);
    if (!parentWidget())
        return;

    if (keepsScrolling) {
        const auto views = descendants<ScrollView>(content);
        for (std::size_t i = 0; i < std::min(views.size(), offsets.size()); ++i)
            views[i]->restoreOffset(offsets[i]);
    }
    const auto widgets = widgetsIn(content);
    auto next = std::ranges::find_if(widgets, [&](const QWidget* widget) {
        return !focus.isEmpty() && widget->focusPolicy() != Qt::NoFocus && identityOf(widget) == focus;
    });
    // Autofocus gets its turn only when no new control matches the one that had the focus.
    if (next == widgets.end() && !isTyping())
        next = std::ranges::find_if(widgets, wantsAutofocus);
    if (next != widgets.end() && ancestor<Layer>(this))
        requestFocus(*next);
}

QWidget* dynamic(Builder build)
{
    auto* slot = new Slot;
    watch(slot, [slot, build = std::move(build)] { slot->rebuild(build); });
    return slot;
}

QWidget* when(Prop<bool> condition, Builder then, Builder otherwise)
{
    // Keyed by the result, so an observable that changes without turning the condition leaves the
    // content alone.
    return keyed([condition] { return condition(); },
                 [then, otherwise](bool holds) -> QWidget* {
                     const Builder& build = holds ? then : otherwise;
                     return build ? build() : nullptr;
                 });
}

QWidget* byWidth(std::function<int(int)> classOf, std::function<QWidget*(int)> build)
{
    return new WidthSlot(std::move(classOf), std::move(build));
}

} // namespace dg::ui
