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

    Observable<ServerStatus> status{ServerStatus::online};
    Observable<std::optional<QDateTime>> nextRetryAt;
    /// Fires when the status returns to online.
    Notifier onRecovered;

private:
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
