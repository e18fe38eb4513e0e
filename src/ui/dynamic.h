#pragma once

#include "ui/accessibility.h"
#include "ui/locator.h"
#include "ui/navigator.h"
#include "ui/node.h"
#include "ui/prop.h"

namespace dg::ui {

/// A place whose content is built anew from time to time. The focus stays on the control that takes the old one's
/// place.
class Slot : public Wrapper {
public:
    void rebuild(const Builder& build, bool keepsScrolling = false);

private:
    RouteRef route_ = Route::building();
    double textScaleLimit_ = TextScaleLimit::current();
};

/// Built anew whenever an observable that `build` reads has changed. What its parts follow by themselves does not
/// count.
QWidget* dynamic(Builder build);

/// Built anew only when the key changes; `build` receives it.
template <class Key, class Build>
QWidget* keyed(Key key, Build build, bool keepsScrolling = false)
{
    using Value = std::remove_cvref_t<std::invoke_result_t<Key&>>;
    auto* slot = new Slot;
    Prop<Value>(std::move(key)).bind(slot, [=, shown = std::optional<Value>()](const Value& value) mutable {
        if (!shown.has_value() || !(*shown == value)) {
            shown.emplace(value);
            slot->rebuild([&]() -> QWidget* { return build(value); }, keepsScrolling);
        }
    });
    return slot;
}

/// One of two parts, or nothing, by a condition.
QWidget* when(Prop<bool> condition, Builder then, Builder otherwise = {});

/// Built for a class of its own width, such as a count of columns, and anew when that changes.
QWidget* byWidth(std::function<int(int width)> classOf, std::function<QWidget*(int widthClass)> build);

/// A page, a dialog or a larger part with state of its own. Its coroutines end with it.
class View : public Wrapper {
public:
    virtual QWidget* build() = 0;

protected:
    /// The page or overlay that it is part of.
    const RouteRef& route() const { return route_; }

    /// The locator's, which QWidget's function of that name would hide.
    template <class Interface>
    static std::shared_ptr<Interface> find()
    {
        return dg::find<Interface>();
    }

private:
    RouteRef route_ = Route::building();
};

template <class V, class... Arguments>
QWidget* view(Arguments&&... arguments)
{
    const Untracked untracked;
    View* result = new V(std::forward<Arguments>(arguments)...);
    result->setChild(result->build());
    return result;
}

template <class V>
RouteEntry routeTo(QString name, std::function<std::optional<QString>()> guard = {})
{
    return {std::move(name), [] { return view<V>(); }, std::move(guard)};
}

} // namespace dg::ui
