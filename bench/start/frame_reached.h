#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace dg::bench {

/// Tells the bench when the first frame came, on the clock that all processes share, and ends at once: how long
/// the end takes (threads that wait for the disk, say) is no part of the start.
[[noreturn]] inline void frameReached()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace dg::bench
