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

} // namespace dg
