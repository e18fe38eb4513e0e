#pragma once

#include "core/api/api.h"
#include "core/network/backoff.h"
#include "core/network/connectivity_network_monitor.h"
#include "core/network/http_ready_probe.h"
#include "core/network/server_status.h"

namespace dg {

/// The one answer to whether the service can be reached. It learns from every request, from the system's network
/// changes, and from a probe that it repeats until the service is back.
class ConnectivityGuard final : public Shared, public ApiObserver {
public:
    static constexpr Duration probeTimeout = 5s;

    ConnectivityGuard(std::shared_ptr<ConnectivityNetworkMonitor> monitor, std::shared_ptr<HttpReadyProbe> probe);
    /// With the usual monitor, and the probe of the service at `baseUrl`.
    static std::shared_ptr<ConnectivityGuard> forService(const QString& baseUrl,
                                                         std::shared_ptr<Connectivity> connectivity);

    Task<> start();
    /// Probes now, or shares the probe that is under way. Never fails.
    Task<ServerStatus> refresh(Duration timeout = probeTimeout);
    bool isOnline() const { return status() == ServerStatus::online; }

    void reportReachable() override { set(ServerStatus::online); }
    void reportFailure(const Failure& failure, std::optional<Duration> retryAfter) override;
    /// The same for a caller who goes on once the status has followed.
    Task<> reportFailure(const Failure& failure);

    void onClose();

    /// The outcome of `request`, or a connection failure as soon as the service is held unreachable while it waits,
    /// so that a read with an answer of the device's own need not wait out the time-out of a service that took the
    /// connection and says nothing. The request itself runs on to its end.
    template <class T>
    Task<T> whileReachable(Task<T> request)
    {
        if (!isOnline())
            return request;
        const Completer<T> completer;
        Task<T> answer = completer.task();
        spawn(relay(std::move(request), completer));
        return awaitWhileReachable(std::move(answer), completer);
    }

    Observable<ServerStatus> status{ServerStatus::online};
    Observable<std::optional<QDateTime>> nextRetryAt;
    /// Fires when the status returns to online.
    Notifier onRecovered;

private:
    template <class T>
    static Task<> relay(Task<T> request, Completer<T> completer)
    {
        auto outcome = co_await attempt(std::move(request));
        outcome ? completer.complete(std::move(*outcome)) : completer.fail(outcome.error);
    }

    template <class T>
    Task<T> awaitWhileReachable(Task<T> answer, Completer<T> completer)
    {
        const Subscription watching = status.listen([this, completer] {
            if (!isOnline())
                completer.fail(std::make_exception_ptr(ConnectionFailure()));
        });
        co_return co_await std::move(answer);
    }

    Task<ServerStatus> probe(Duration timeout);
    Task<> setUnreachable(std::optional<Duration> retryAfter);
    void set(ServerStatus next, std::optional<Duration> retryAfter = {});
    void schedule(std::optional<Duration> retryAfter);
    void onNetwork(bool hasNetwork);

    std::shared_ptr<ConnectivityNetworkMonitor> monitor_;
    std::shared_ptr<HttpReadyProbe> probe_;
    Backoff backoff_;
    Subscription networkChanges_;
    Timer retry_;
    SingleFlight<ServerStatus> probing_;
    bool isClosed_ = false;
};

} // namespace dg
