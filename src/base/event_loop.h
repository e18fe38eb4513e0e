#pragma once

#include "base/task.h"

namespace dg {

/// Runs `action` from the event loop, unless `context` is gone by then.
void post(QObject* context, std::function<void()> action);

/// Completes from the event loop, after what is already queued there.
Task<> nextTurn();

/// Marks input or output that is under way for as long as it lives, so that one can tell when the program is idle.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&);
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    static int count();
};

} // namespace dg
