/*
 * Turns the event loop by hand until a condition holds, which lets a test wait for asynchronous
 * work.
 */
#include "support/waiting.h"

#include "base/event_loop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace dg::test {

void waitUntil(const std::function<bool()>& condition)
{
    // Only there to end a test that would hang.
    const QDeadlineTimer deadline(std::chrono::seconds(90));
    // The wait below sleeps until an event comes; this timer wakes it every 20 ms to check the
    // condition and the deadline.
    QTimer wakeUp;
    wakeUp.start(20);
    for (;;) {
        QCoreApplication::processEvents();
        // `processEvents` alone leaves deferred deletions undone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return;
        if (deadline.hasExpired())
            throw std::runtime_error("waited in vain");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void waitForIdle(const std::function<int()>& waiting)
{
    waitUntil([&] { return PendingWork::count() <= waiting(); });
}

} // namespace dg::test
