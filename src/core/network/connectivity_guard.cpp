/*
 * Folds reported request outcomes, network changes and readiness probes into one observable
 * status. They all end in set(), which stops the retry timer when the service is online and
 * otherwise sees to it that another probe is scheduled. That probe comes back through refresh() to
 * set(), so the loop keeps itself going until the service answers or onClose() ends it.
 */
#include "core/network/connectivity_guard.h"

namespace dg {

ConnectivityGuard::ConnectivityGuard(std::shared_ptr<ConnectivityNetworkMonitor> monitor,
                                     std::shared_ptr<HttpReadyProbe> probe)
    : monitor_(std::move(monitor)), probe_(std::move(probe))
{}

std::shared_ptr<ConnectivityGuard> ConnectivityGuard::forService(const QString& baseUrl,
                                                                 std::shared_ptr<Connectivity> connectivity)
{
    return std::make_shared<ConnectivityGuard>(std::make_shared<ConnectivityNetworkMonitor>(std::move(connectivity)),
                                               std::make_shared<HttpReadyProbe>(HttpReadyProbe::readyzUrl(baseUrl)));
}

Task<> ConnectivityGuard::start()
{
    // Subscribes once; a further call to start() only probes again.
    if (!networkChanges_)
        networkChanges_ = monitor_->changes([this](bool hasNetwork) { onNetwork(hasNetwork); });
    co_await refresh();
}

Task<ServerStatus> ConnectivityGuard::refresh(Duration timeout)
{
    return probing_.run([&] { return probe(timeout); });
}

void ConnectivityGuard::reportFailure(const Failure& failure, std::optional<Duration> retryAfter)
{
    // Other failures leave the status as it is, since they do not show that the service is out of
    // reach.
    if (isServerUnreachable(failure))
        spawn(setUnreachable(retryAfter));
}

Task<> ConnectivityGuard::reportFailure(const Failure& failure)
{
    return isServerUnreachable(failure) ? setUnreachable(std::nullopt) : ready();
}

void ConnectivityGuard::onClose()
{
    // Needed besides stopping the timer: a probe still under way ends in set(), which would start
    // the timer again without this flag.
    isClosed_ = true;
    retry_.stop();
    networkChanges_.reset();
}

Task<ServerStatus> ConnectivityGuard::probe(Duration timeout)
{
    if (co_await probe_->ready(timeout))
        set(ServerStatus::online);
    else
        co_await setUnreachable(std::nullopt);
    // Read back from the status, because setUnreachable() decides between offline and
    // serverUnreachable.
    co_return status();
}

Task<> ConnectivityGuard::setUnreachable(std::optional<Duration> retryAfter)
{
    set(co_await monitor_->hasNetwork() ? ServerStatus::serverUnreachable : ServerStatus::offline, retryAfter);
}

void ConnectivityGuard::set(ServerStatus next, std::optional<Duration> retryAfter)
{
    // Taken before the status changes, so that onRecovered fires on a return to online and not
    // after each request that succeeds.
    const bool wasOnline = isOnline();
    status = next;
    if (isClosed_)
        return;
    if (next == ServerStatus::online) {
        retry_.stop();
        nextRetryAt = std::nullopt;
        backoff_.reset();
        if (!wasOnline)
            onRecovered.notify();
    } else if (!retry_.isActive() || retryAfter) {
        // A pending retry is left alone unless a retryAfter comes in. Otherwise a burst of failed
        // requests would keep pushing the probe back and run the backoff up to its cap.
        schedule(retryAfter);
    }
}

void ConnectivityGuard::schedule(std::optional<Duration> retryAfter)
{
    const Duration wait = backoff_.next(retryAfter);
    nextRetryAt = Clock::now().addMSecs(wait.count());
    retry_.start(wait, [this] { spawn(refresh()); });
}

void ConnectivityGuard::onNetwork(bool hasNetwork)
{
    if (hasNetwork) {
        // The delays that built up without a network say nothing about the service, so the next
        // one starts from 15 s again.
        backoff_.reset();
        spawn(refresh());
    } else {
        set(ServerStatus::offline);
    }
}

} // namespace dg
