#pragma once

#include "base/clock.h"
#include "ui/accessibility.h"

namespace dg::ui {

double easeOut(double t);

/// Drives something from 0 to 1 by the program's clock. It stops with its owner.
class Animation {
public:
    /// `onFrame` runs at once with 0, and last with 1.
    void start(Duration duration, std::function<void(double)> onFrame, std::function<void()> onEnd = {});
    void stop() { timer_.stop(); }
    bool isRunning() const { return timer_.isActive(); }

    static constexpr Duration frame = 16ms;

private:
    Timer timer_;
};

} // namespace dg::ui
