/*
 * Supplies time and timers from the system's clock, or from the one installed in its place. Timer
 * and delay both go through the current clock by an id of their own, so neither depends on Qt's
 * timer ids. The system clock keeps the table from Qt's ids to these.
 */
#include "base/clock.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <unordered_map>

namespace dg {
namespace {

class SystemClock final : public QObject, public Clock {
public:
    using QObject::QObject;

    Duration epochTime() const override { return Duration(QDateTime::currentMSecsSinceEpoch()); }

    Duration steadyTime() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void schedule(TimerId id, Duration delay, std::function<void()> action) override
    {
        // Thirty days, 2,592,000,000 ms, are cut to 2,147,483,647 ms, almost 25 days; a negative
        // delay becomes zero.
        const Duration longest(std::numeric_limits<int>::max());
        timers_[startTimer(std::clamp(delay, 0ms, longest), Qt::PreciseTimer)] = {id, std::move(action)};
    }

    void cancel(TimerId id) override
    {
        const auto timer = std::ranges::find(timers_, id, [](const auto& entry) { return entry.second.id; });
        if (timer != timers_.end())
            take(timer->first);
    }

private:
    struct Entry {
        TimerId id;
        std::function<void()> action;
    };

    void timerEvent(QTimerEvent* event) override { take(event->timerId())(); }

    std::function<void()> take(int qtId)
    {
        // Qt's timers repeat until killed. The entry also leaves the table before its action runs,
        // so the action may itself schedule or cancel.
        killTimer(qtId);
        return std::move(timers_.extract(qtId).mapped().action);
    }

    std::unordered_map<int, Entry> timers_;
};

// Not owned: whoever installs a clock keeps it alive until it is replaced.
Clock* installed = nullptr;

Clock::TimerId newTimerId()
{
    // Starts at 1, as Timer takes 0 to mean that it is not running.
    static Clock::TimerId last = 0;
    return ++last;
}

} // namespace

Clock& Clock::current()
{
    // Never freed: timers are still stopped while the process ends.
    static auto* const system = new SystemClock;
    return installed ? *installed : *system;
}

void Clock::install(Clock* clock)
{
    installed = clock;
}

void Timer::start(Duration delay, std::function<void()> action)
{
    stop();
    id_ = newTimerId();
    Clock::current().schedule(id_, delay, [this, action = std::move(action)] {
        // Cleared first, so that the action sees an inactive timer and may start it again. Nothing
        // touches the timer after the action.
        id_ = 0;
        action();
    });
}

void Timer::repeat(Duration period, std::function<void()> action)
{
    start(period, [this, period, action = std::move(action)] {
        // The next round is set before the action runs, so that a stop within the action ends the
        // repetition.
        repeat(period, action);
        action();
    });
}

void Timer::stop()
{
    if (id_)
        Clock::current().cancel(std::exchange(id_, 0));
}

Task<> delay(Duration duration)
{
    const Completer<> completer;
    Clock::current().schedule(newTimerId(), duration, [completer] { completer.complete(); });
    return completer.task();
}

} // namespace dg
