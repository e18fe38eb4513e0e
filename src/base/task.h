#pragma once

#include "base/shared.h"

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace dg {

template <class T = void>
class Task;

namespace detail {

class TaskCore {
public:
    struct Waiter {
        std::coroutine_handle<> frame;
        const std::optional<QPointer<QObject>>* owner;
    };

    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    ~TaskCore();

    void settle();
    void abandon();
    void wait(Waiter waiter);

    enum class Phase { running, settled, abandoned } phase = Phase::running;
    std::exception_ptr error;
    bool observed = false;
    bool copied = false;

private:
    std::vector<Waiter> waiters_;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskCore {
    std::optional<Stored<T>> value;
};

template <class T>
struct Awaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const noexcept { return state->phase == TaskCore::Phase::settled; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame)
    {
        state->wait({frame, &frame.promise().owner});
    }

    T await_resume()
    {
        state->observed = true;
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            return state->copied ? *state->value : std::move(*state->value);
    }
};

template <class T>
struct PromiseCore {
    struct Finish : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept
        {
            const auto state = std::move(frame.promise().state);
            frame.destroy();
            state->settle();
        }
    };

    PromiseCore() = default;

    // The language hands a member coroutine's object over as the first argument.
    template <class First, class... Rest>
    explicit PromiseCore(First& first, Rest&...)
    {
        if constexpr (std::is_base_of_v<QObject, First>)
            owner = const_cast<std::remove_const_t<First>*>(&first);
        else if constexpr (std::is_base_of_v<Shared, First>)
            keepAlive = first.weak_from_this().lock();
    }

    ~PromiseCore()
    {
        if (state)
            state->abandon();
    }

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::shared_ptr<const Shared> keepAlive;
    std::optional<QPointer<QObject>> owner;
};

template <class T>
struct Promise : PromiseCore<T> {
    using PromiseCore<T>::PromiseCore;
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseCore<void> {
    using PromiseCore::PromiseCore;
    void return_void() {}
};

template <class T>
constexpr bool isOwned = !std::is_reference_v<T> && !std::is_pointer_v<T>;

template <class... Parameters>
constexpr bool survivesSuspension = true;

template <class First, class... Rest>
constexpr bool survivesSuspension<First, Rest...> = [] {
    if constexpr (std::is_reference_v<First>) {
        using Object = std::remove_cvref_t<First>;
        return (std::is_base_of_v<Shared, Object> || std::is_base_of_v<QObject, Object>) && (isOwned<Rest> && ...);
    } else {
        return isOwned<First> && (isOwned<Rest> && ...);
    }
}();

} // namespace detail

/// Asynchronous work that has already started. It can be copied and awaited any number of times, or spawned; a failure
/// that nobody awaited is logged.
///
/// A coroutine of a `Shared` object keeps that object alive. One of a QObject is destroyed instead of resumed once the
/// object is gone, and so is whatever awaits it.
template <class T>
class [[nodiscard("await it, or spawn it to let it run on its own")]] Task {
public:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    Task(const Task& other) : state_(other.state_) { state_->copied = true; }
    Task(Task&&) noexcept = default;
    Task& operator=(Task other) noexcept
    {
        state_ = std::move(other.state_);
        return *this;
    }

    bool isRunning() const { return state_->phase == detail::TaskCore::Phase::running; }
    bool isDone() const { return state_->phase == detail::TaskCore::Phase::settled; }

    /// The value, or the failure, of a task that is done.
    T result() const
    {
        Q_ASSERT(isDone());
        return operator co_await().await_resume();
    }

    /// Says that a failure is expected and need not be logged.
    void ignoreFailure() const { state_->observed = true; }

    detail::Awaiter<T> operator co_await() const&
    {
        state_->copied = true;
        return {state_};
    }
    detail::Awaiter<T> operator co_await() && { return {std::move(state_)}; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

} // namespace dg

template <class T, class... Parameters>
struct std::coroutine_traits<dg::Task<T>, Parameters...> {
    static_assert(dg::detail::survivesSuspension<Parameters...>,
                  "A coroutine takes its parameters by value, is no lambda, and belongs to a Shared or a QObject");
    using promise_type = dg::detail::Promise<T>;
};

namespace dg {

/// The producing end of a task that a callback finishes. The first outcome counts. When the last copy goes without
/// one, whatever awaits the task is destroyed.
template <class T = void>
class Completer {
public:
    Task<T> task() const
    {
        holder_->state->copied |= std::exchange(holder_->handedOut, true);
        return Task<T>(holder_->state);
    }

    bool isDone() const { return holder_->state->phase != detail::TaskCore::Phase::running; }

    void complete(detail::Stored<T> value = {}) const
    {
        if (isDone())
            return;
        const auto state = holder_->state;
        state->value.emplace(std::move(value));
        state->settle();
    }

    void fail(std::exception_ptr error) const
    {
        if (isDone())
            return;
        const auto state = holder_->state;
        state->error = std::move(error);
        state->settle();
    }

private:
    struct Holder {
        ~Holder() { state->abandon(); }
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        bool handedOut = false;
    };
    std::shared_ptr<Holder> holder_ = std::make_shared<Holder>();
};

/// Lets a task run on with nobody awaiting it, on purpose: a failure is still logged, and a coroutine still ends with
/// its object.
template <class T>
void spawn(Task<T> task)
{
    static_cast<void>(task);
}

inline Task<> ready()
{
    co_return;
}

template <class T>
Task<T> ready(T value)
{
    co_return std::move(value);
}

/// How a task ended, for the places that must await something after a failure: a catch block cannot.
template <class T>
struct Outcome {
    std::optional<detail::Stored<T>> value;
    std::exception_ptr error;

    explicit operator bool() const { return !error; }
    detail::Stored<T>& operator*() { return *value; }
    detail::Stored<T>* operator->() { return &*value; }

    /// The failure, if there is one and it is of this kind.
    template <class Error>
    std::optional<Error> failedWith() const
    {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const Error& match) {
            return match;
        } catch (...) {
            return std::nullopt;
        }
        return std::nullopt;
    }

    /// Passes on a failure of any other kind: nothing but this one may be taken as "no answer".
    template <class Error>
    void rethrowUnless() const
    {
        if (error && !failedWith<Error>())
            std::rethrow_exception(error);
    }
};

template <class T>
Task<Outcome<T>> attempt(Task<T> task)
{
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome.value.emplace();
        } else {
            outcome.value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return std::move(outcome);
}

/// Lets concurrent callers share one run of a task.
template <class T = void>
class SingleFlight {
public:
    bool isRunning() const { return current_ && current_->isRunning(); }

    template <class Start>
    Task<T> run(Start start)
    {
        if (isRunning())
            return *current_;
        // Published before the work starts, since its first steps may already call in again.
        const Completer<T> completer;
        current_ = completer.task();
        Task<T> shared = *current_;
        spawn(relay(start(), completer));
        return shared;
    }

private:
    static Task<> relay(Task<T> task, Completer<T> completer)
    {
        auto outcome = co_await attempt(std::move(task));
        outcome ? completer.complete(std::move(*outcome)) : completer.fail(outcome.error);
    }

    std::optional<Task<T>> current_;
};

} // namespace dg
