#pragma once

#include "base/clock.h"

namespace dg {

/// Delays that double. The jitter keeps all tills from returning to the service at the same moment.
class Backoff {
public:
    static constexpr Duration base = 15s;
    static constexpr Duration cap = 600s;
    static constexpr double jitter = 0.33;

    /// The delay of attempt `n` before jitter.
    static Duration plain(int n);

    /// Never shorter than `retryAfter`.
    Duration next(std::optional<Duration> retryAfter = {});
    void reset() { attempt_ = 0; }

private:
    int attempt_ = 0;
};

} // namespace dg
