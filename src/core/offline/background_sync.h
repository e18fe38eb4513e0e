#pragma once

#include "core/offline/sync_worker.h"
#include "plugins/plugins.h"

namespace dg {

/// A service of the system that runs work on a schedule while no window is open. It provides the event loop.
class BackgroundTaskHost {
public:
    using TaskFunction = std::function<Task<bool>(const QString& name, const Json& input)>;

    virtual ~BackgroundTaskHost() = default;

    virtual void executeTask(TaskFunction task) = 0;
    virtual void reportReady() = 0;
};

/// The entry point for such a host. The desktop program itself registers none.
void callbackDispatcher(BackgroundTaskHost& host, const Plugins& plugins);

/// Sends the outbox of the encrypted database, and shares no object with a running application.
struct BackgroundSync {
    /// Always true: after an error the task counts as done too.
    static Task<bool> task(Plugins plugins, ApiConfig config);
    /// Null when nobody is signed in.
    static Task<std::shared_ptr<SyncWorker>> buildDefault(Plugins plugins, ApiConfig config);
};

} // namespace dg
