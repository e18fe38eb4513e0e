#include "ui/animation.h"

namespace dg::ui {

double easeOut(double t)
{
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

void Animation::start(Duration duration, std::function<void(double)> onFrame, std::function<void()> onEnd)
{
    timer_.repeat(frame, [this, duration, onFrame, onEnd = std::move(onEnd), begin = Clock::ticks()] {
        const Duration elapsed = Clock::ticks() - begin;
        if (elapsed < duration)
            return onFrame(double(elapsed.count()) / double(duration.count()));
        stop();
        onFrame(1);
        if (onEnd)
            onEnd();
    });
    onFrame(0);
}

} // namespace dg::ui
