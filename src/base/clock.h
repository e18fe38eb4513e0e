#pragma once

#include "base/task.h"

#include <QDateTime>

#include <chrono>

namespace dg {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The source of all time and all timers. Tests put one in its place that they move by hand.
class Clock {
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    /// The local date and time.
    static QDateTime now() { return QDateTime::fromMSecsSinceEpoch(nowMs()); }
    static qint64 nowMs() { return current().epochTime().count(); }
    static QDate today() { return now().date(); }
    /// For measuring: it never jumps when the device's clock is set.
    static Duration ticks() { return current().steadyTime(); }

    static Clock& current();
    /// Null brings the system's clock back.
    static void install(Clock* clock);

    virtual Duration epochTime() const = 0;
    virtual Duration steadyTime() const = 0;
    virtual void schedule(TimerId id, Duration delay, std::function<void()> action) = 0;
    virtual void cancel(TimerId id) = 0;
};

/// One timer, which stops with its owner. Starting it again replaces the earlier start, so it also debounces.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(Duration delay, std::function<void()> action);
    void repeat(Duration period, std::function<void()> action);
    void stop();
    bool isActive() const { return id_ != 0; }

private:
    Clock::TimerId id_ = 0;
};

Task<> delay(Duration duration);

namespace detail {

template <class T>
Task<> race(Task<T> task, Duration limit, Completer<std::optional<Stored<T>>> winner)
{
    Timer timer;
    timer.start(limit, [winner] { winner.complete(std::nullopt); });
    auto outcome = co_await attempt(std::move(task));
    outcome ? winner.complete(std::move(*outcome)) : winner.fail(outcome.error);
}

} // namespace detail

/// The task's value, or nothing once the limit has passed. The task itself runs on.
template <class T>
Task<std::optional<detail::Stored<T>>> within(Duration limit, Task<T> task)
{
    const Completer<std::optional<detail::Stored<T>>> winner;
    auto result = winner.task();
    spawn(detail::race(std::move(task), limit, winner));
    return result;
}

} // namespace dg
