#include "base/memory.h"

#include "base/worker.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dg {

void releaseFreeMemory()
{
    // glibc keeps each thread's peak until it is asked. The Windows heap needs no asking.
#ifdef __GLIBC__
    Worker::shared().run([] { malloc_trim(0); });
#endif
}

} // namespace dg
