#pragma once

#include "base/clock.h"

#include <map>

namespace dg::test {

/// The program's clock for as long as it lives. It stands still until it is moved.
class ManualClock final : public Clock {
public:
    /// Friday, 20 March 2026, half past ten in the morning.
    ManualClock();
    ~ManualClock() override;

    /// Fires the timers that fall due, each at its own time.
    void advance(Duration duration);
    /// Sets the device's date and time, and fires nothing.
    void set(const QDateTime& time) { epoch_ = Duration(time.toMSecsSinceEpoch()) - elapsed_; }
    /// How long it is until the next timer, if one is set.
    std::optional<Duration> nextTimer() const;

    Duration epochTime() const override { return epoch_ + elapsed_; }
    Duration steadyTime() const override { return elapsed_; }
    void schedule(TimerId id, Duration delay, std::function<void()> action) override;
    void cancel(TimerId id) override;

private:
    Duration epoch_{};
    Duration elapsed_{};
    std::map<std::pair<Duration, TimerId>, std::function<void()>> timers_;
};

} // namespace dg::test
