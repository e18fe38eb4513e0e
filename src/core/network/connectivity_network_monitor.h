/*
 * Narrows the connectivity plugin down to one question, whether there is a network now, and one
 * subscription to its changes.
 */
#pragma once

#include "plugins/connectivity/connectivity.h"

namespace dg {

class ConnectivityNetworkMonitor : public Shared {
public:
    explicit ConnectivityNetworkMonitor(std::shared_ptr<Connectivity> connectivity)
        : connectivity_(std::move(connectivity))
    {}

    /// True also when the system fails to tell.
    Task<bool> hasNetwork()
    {
        try {
            co_return co_await connectivity_->hasNetwork();
        } catch (...) {
            // The guard then reports serverUnreachable rather than claim that the device is
            // offline.
            co_return true;
        }
    }

    [[nodiscard]] Subscription changes(std::function<void(bool hasNetwork)> listener)
    {
        return connectivity_->onChanged(std::move(listener));
    }

private:
    std::shared_ptr<Connectivity> connectivity_;
};

} // namespace dg
