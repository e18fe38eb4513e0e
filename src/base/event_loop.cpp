/*
 * Puts work on Qt's event loop for a later turn and counts the pieces still outstanding, from any
 * thread.
 */
#include "base/event_loop.h"

#include <QCoreApplication>

#include <atomic>

namespace dg {
namespace {

std::atomic<int> pendingWork = 0;

} // namespace

void post(QObject* context, std::function<void()> action)
{
    // The call holds its own PendingWork, so it counts until Qt destroys it, after it has run or
    // been dropped.
    QMetaObject::invokeMethod(
        context, [action = std::move(action), work = PendingWork()] { action(); }, Qt::QueuedConnection);
}

Task<> nextTurn()
{
    const Completer<> completer;
    post(QCoreApplication::instance(), [completer] { completer.complete(); });
    return completer.task();
}

PendingWork::PendingWork()
{
    ++pendingWork;
}

// A copy counts as well, since its destructor will subtract one.
PendingWork::PendingWork(const PendingWork&) : PendingWork() {}

PendingWork::~PendingWork()
{
    --pendingWork;
}

int PendingWork::count()
{
    return pendingWork;
}

} // namespace dg
