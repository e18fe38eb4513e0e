#pragma once

#include "base/observable.h"

#include <QString>

class QWidget;

namespace dg::ui {

using Action = std::function<void()>;
/// Builds a part of a screen; null stands for nothing.
using Builder = std::function<QWidget*()>;

/// An input of a screen part: a constant, an observable, or a function that reads observables. The part follows it.
template <class T>
class Prop {
public:
    Prop() = default;

    template <class Source>
        requires(!std::same_as<std::remove_cvref_t<Source>, Prop>)
                && (std::is_invocable_r_v<T, Source&> || std::convertible_to<Source, T>)
    Prop(Source&& source)
    {
        if constexpr (std::is_base_of_v<Notifier, std::remove_cvref_t<Source>>)
            read_ = [observable = &source] { return T((*observable)()); };
        else if constexpr (std::is_invocable_r_v<T, Source&>)
            read_ = std::forward<Source>(source);
        else
            constant_ = std::forward<Source>(source);
    }

    T operator()() const { return read_ ? read_() : constant_; }

    /// Hands the value to `apply` now, and each new one for as long as `owner` lives.
    template <class Apply>
    void bind(QObject* owner, Apply apply) const
    {
        if (!read_) {
            apply(constant_);
            return;
        }
        watch(owner, [read = read_, apply]() mutable {
            const T value = read();
            const Untracked untracked;
            apply(value);
        });
    }

private:
    T constant_{};
    std::function<T()> read_;
};

} // namespace dg::ui
