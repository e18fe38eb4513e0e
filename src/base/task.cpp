/*
 * Ends tasks: the coroutines waiting for one are resumed when it settles, and destroyed when it is
 * abandoned or their QObject is gone.
 */
#include "base/task.h"

namespace dg::detail {

TaskCore::~TaskCore()
{
    if (!error || observed)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        qWarning("A task failed and nobody awaited it: %s", failure.what());
    } catch (...) {
        qWarning("A task failed and nobody awaited it");
    }
}

void TaskCore::settle()
{
    // Set before anyone resumes, so that a coroutine awaiting this task again goes straight on.
    phase = Phase::settled;
    for (const Waiter& waiter : std::exchange(waiters_, {})) {
        const bool ownerIsGone = waiter.owner->has_value() && (*waiter.owner)->isNull();
        // A waiter that went with its object counts as an observer, which keeps the failure out of
        // the log.
        observed |= ownerIsGone;
        ownerIsGone ? waiter.frame.destroy() : waiter.frame.resume();
    }
}

void TaskCore::abandon()
{
    if (phase != Phase::running)
        return;
    phase = Phase::abandoned;
    for (const Waiter& waiter : std::exchange(waiters_, {}))
        waiter.frame.destroy();
}

void TaskCore::wait(Waiter waiter)
{
    // No outcome can come any more, so the frame would never be resumed.
    if (phase == Phase::abandoned)
        waiter.frame.destroy();
    else
        waiters_.push_back(waiter);
}

} // namespace dg::detail
