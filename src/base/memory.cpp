#include "base/memory.h"

#include "base/event_loop.h"
#include "base/worker.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dg {

#ifdef __GLIBC__

// glibc keeps each thread's peak until it is trimmed, and locks that heap meanwhile. So the largest blocks, as a
// download's body, stay out of the heaps, and a trim waits until the UI thread has taken over the worker's results. A
// smaller block comes from a heap, whose pages serve again: one that the system maps afresh is faulted in page by page
// at every use, which was a quarter of the time to read an answer of 100,000 members. Without fast bins a freed block
// joins its free neighbours at once: otherwise the next large request on the worker merges the frees of a whole
// download while it holds the heap's lock, for tens of milliseconds in which the UI thread cannot free a block of it,
// and the small blocks that stay are strewn over pages that can never be handed back.
[[maybe_unused]] static const bool isTuned =
    mallopt(M_MMAP_THRESHOLD, 16 << 20) && mallopt(M_TRIM_THRESHOLD, 16 << 20) && mallopt(M_MXFAST, 0);

Task<> releaseFreeMemory()
{
    co_await Worker::shared().run([] {});
    co_await nextTurn();
    co_await Worker::shared().run([] { malloc_trim(0); });
}

#else

Task<> releaseFreeMemory()
{
    return ready();
}

#endif

} // namespace dg
