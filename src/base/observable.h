#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dg {

/// Keeps a listener attached for as long as it lives.
using Subscription = std::shared_ptr<void>;

/// The part of an observable that knows its readers. On its own it is an event without a value.
class Notifier {
public:
    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    /// Calls `listener` at once on every change.
    [[nodiscard]] Subscription listen(std::function<void()> listener) const;
    /// Makes the running watcher, if there is one, run again on the next change.
    void track() const;
    void notify() const;

private:
    using Listener = std::weak_ptr<std::function<void()>>;

    void attach(Listener listener) const;

    mutable std::vector<Listener> listeners_;
};

namespace detail {

// Containers claim to be comparable whatever they hold, and comparing them would cost more than it saves.
template <class T>
constexpr bool cheapToCompare = std::equality_comparable<T> && (!requires { typename T::allocator_type; });
template <class T>
constexpr bool cheapToCompare<std::optional<T>> = cheapToCompare<T>;

} // namespace detail

/// A value that knows who reads it: `status()` reads it, `status = x` changes it and tells them.
template <class T>
class Observable : public Notifier {
public:
    Observable() = default;
    explicit Observable(T value) : value_(std::move(value)) {}

    const T& operator()() const
    {
        track();
        return value_;
    }

    const T* operator->() const { return &(*this)(); }

    Observable& operator=(T value)
    {
        if constexpr (detail::cheapToCompare<T>) {
            if (value_ == value)
                return *this;
        }
        value_ = std::move(value);
        notify();
        return *this;
    }

    /// Changes the value in place.
    template <class Change>
    void update(Change change)
    {
        change(value_);
        notify();
    }

private:
    T value_{};
};

/// Runs `effect` now, and again whenever an observable that it read has changed: once for any number of changes, from
/// the event loop, until `owner` is deleted.
void watch(QObject* owner, std::function<void()> effect);

/// Ends the watchers of `owner` and of everything below it, ahead of its deletion.
void unwatch(QObject* owner);

/// While it lives, reads do not count for the running watcher.
class Untracked {
public:
    Untracked();
    Untracked(const Untracked&) = delete;
    Untracked& operator=(const Untracked&) = delete;
    ~Untracked();

private:
    QPointer<QObject> paused_;
};

} // namespace dg
