#pragma once

#include "base/observable.h"
#include "base/task.h"

namespace dg {

/// Whether the device has a network at all. It says nothing about the service.
class Connectivity : public Shared {
public:
    /// True also where the system cannot tell.
    virtual Task<bool> hasNetwork() = 0;
    /// Calls `listener` with the new answer whenever the system reports a change.
    [[nodiscard]] virtual Subscription onChanged(std::function<void(bool hasNetwork)> listener) = 0;
};

} // namespace dg
