#pragma once

#include "core/errors/failure.h"

namespace dg {

enum class ServerStatus {
    online,
    /// The device has a network, but the service gives no useful answer.
    serverUnreachable,
    /// The device has no network.
    offline,
};

/// Whether the offline path takes over after this failure. A refused certificate is shown, not worked around.
bool isServerUnreachable(const Failure& failure);
/// False for no error, and for one that is no `Failure`.
bool isServerUnreachable(const std::exception_ptr& error);

} // namespace dg
