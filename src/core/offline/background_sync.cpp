/*
 * Sends the outbox from a scheduled system task, with a session, guard and database object of its
 * own. callbackDispatcher() hands the task to the host, and each run goes through task() to
 * syncOnce(), which builds a worker and starts it only when the service is online. Without a
 * stored token the run ends before a guard or database object is made.
 */
#include "core/offline/background_sync.h"

#include "core/build/build_config.h"
#include "core/storage/token_storage.h"
#include "repository/r_offline/ri_offline.h"

namespace dg {
namespace {

// Holds no token itself but asks the storage at each call, as there is no signed-in application to
// get it from.
class BackgroundSession final : public Shared, public ApiSession {
public:
    explicit BackgroundSession(std::shared_ptr<SecureStorage> storage)
        : tokens_(std::make_shared<SecureTokenStorage>(std::move(storage)))
    {}

    Task<std::optional<QString>> token() override
    {
        auto stored = co_await attempt(tokens_->read());
        // A failed read and an empty token both count as signed out.
        co_return stored ? unlessEmpty(*stored) : std::nullopt;
    }

    Task<bool> hasToken() { co_return (co_await token()).has_value(); }

    /// Every request of the task names its own store.
    std::optional<QString> storeId() const override { return std::nullopt; }
    /// Nobody is there to sign in again, so that is left to the application.
    Task<> onUnauthorized() override { return ready(); }

private:
    std::shared_ptr<TokenStorage> tokens_;
};

Task<> syncOnce(Plugins plugins, ApiConfig config)
{
    const auto worker = co_await BackgroundSync::buildDefault(plugins, config);
    // buildDefault() has probed once already; a second probe goes out only if that one did not
    // find the service online.
    if (worker && (worker->guard->isOnline() || co_await worker->guard->refresh() == ServerStatus::online))
        co_await worker->runSync();
}

} // namespace

void callbackDispatcher(BackgroundTaskHost& host, const Plugins& plugins)
{
    // The plugins are captured by value, since the host may run the task after this function has
    // returned and the reference is gone.
    host.executeTask([plugins](const QString&, const Json&) {
        return BackgroundSync::task(plugins, ApiConfig::forOrigin(BuildConfig::current().serviceOrigin));
    });
    // Comes after the task is handed over, so that a host that starts at once has something to
    // run.
    host.reportReady();
}

Task<bool> BackgroundSync::task(Plugins plugins, ApiConfig config)
{
    co_await attempt(syncOnce(plugins, config));
    co_return true;
}

Task<std::shared_ptr<SyncWorker>> BackgroundSync::buildDefault(Plugins plugins, ApiConfig config)
{
    const auto session = std::make_shared<BackgroundSession>(plugins.secureStorage);
    if (!co_await session->hasToken())
        co_return nullptr;

    const auto guard = ConnectivityGuard::forService(config.baseUrl, plugins.connectivity);
    const auto api = std::make_shared<Api>(config, session);
    api->observer = guard;
    // A new guard says online before it has asked anyone, so this first probe is awaited before
    // syncOnce() looks at the status. start() is not called: a single run does not follow network
    // changes.
    co_await guard->refresh();

    const auto db = std::make_shared<OfflineDb>(std::make_shared<SecureDbKeyStore>(plugins.secureStorage));
    co_return std::make_shared<SyncWorker>(std::make_shared<RIOffline>(api), db, guard,
                                           [session] { return session->hasToken(); });
}

} // namespace dg
