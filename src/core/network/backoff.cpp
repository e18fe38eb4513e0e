/*
 * Works out how long to wait before the next attempt, counting attempts until reset() is called.
 */
#include "core/network/backoff.h"

#include <QRandomGenerator>

#include <cmath>

namespace dg {

Duration Backoff::plain(int n)
{
    // The exponent stops at 10, which keeps the shift in range. Attempts 0, 1 and 5 give 15 s, 30
    // s and 480 s; attempt 6 would give 960 s and gets the cap of 600 s.
    return std::min(base * (1 << std::min(n, 10)), cap);
}

Duration Backoff::next(std::optional<Duration> retryAfter)
{
    const Duration delay = plain(attempt_++);
    // Added after the cap, so a wait of 600 s can grow to about 798 s.
    const Duration spread(std::llround(double(delay.count()) * jitter * QRandomGenerator::global()->generateDouble()));
    return std::max(delay + spread, retryAfter.value_or(0s));
}

} // namespace dg
