/*
 * A network state that a test sets by hand and that listeners are told of.
 */
#pragma once

#include "plugins/connectivity/connectivity.h"

namespace dg::test {

struct FakeConnectivity final : Connectivity {
    Task<bool> hasNetwork() override { return ready(network()); }

    Subscription onChanged(std::function<void(bool)> listener) override
    {
        // The listener gets the value as it is when called; `this` must outlive the subscription.
        return network.listen([this, listener] { listener(network()); });
    }

    /// Setting it reports the change.
    Observable<bool> network{true};
};

} // namespace dg::test
