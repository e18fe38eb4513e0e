/*
 * Keeps timers in a map sorted by due time, then by id, and runs them only when a test moves the
 * elapsed time on.
 */
#include "support/manual_clock.h"

namespace dg::test {

ManualClock::ManualClock()
{
    set(QDateTime({2026, 3, 20}, {10, 30}));
    install(this);
}

ManualClock::~ManualClock()
{
    // One at a time: dropping a timer's action may stop other timers.
    while (!timers_.empty())
        timers_.extract(timers_.begin());
    install(nullptr);
}

void ManualClock::advance(Duration duration)
{
    const Duration end = elapsed_ + duration;
    // Looks at the first timer afresh on each turn, as an action may set or cancel others. With 10
    // ms to go, a timer at 4 that sets one for 5 later sees it fire at 9, in the same call.
    while (!timers_.empty() && timers_.begin()->first.first <= end) {
        // Taken out before it runs, so that the action may set the same id again.
        const auto timer = timers_.extract(timers_.begin());
        elapsed_ = timer.key().first;
        timer.mapped()();
    }
    elapsed_ = end;
}

std::optional<Duration> ManualClock::nextTimer() const
{
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first.first - elapsed_);
}

void ManualClock::schedule(TimerId id, Duration delay, std::function<void()> action)
{
    // A negative delay counts as due now.
    timers_[{elapsed_ + std::max(delay, 0ms), id}] = std::move(action);
}

void ManualClock::cancel(TimerId id)
{
    const auto timer = std::ranges::find(timers_, id, [](const auto& entry) { return entry.first.second; });
    if (timer != timers_.end())
        timers_.extract(timer);
}

} // namespace dg::test
