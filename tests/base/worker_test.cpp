#include "base/worker.h"
#include "support/waiting.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

std::atomic<std::thread::id> watched;
std::atomic<int> madeByWatched = 0;

} // namespace

// Counts the blocks that the watched thread makes; the rest of the program is served as usual.
void* operator new(std::size_t size)
{
    if (watched.load(std::memory_order_relaxed) == std::this_thread::get_id())
        ++madeByWatched;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace dg::test {

// The UI thread frees what it is handed. A block that the worker made is freed under the lock of the worker's heap,
// which the worker holds for many milliseconds together while it sorts the freed blocks of a large copy.
TEST(Worker, HandsAnOutcomeBackWithNothingMadeOnItsThreadAfterTheJob)
{
    Worker worker;
    EXPECT_EQ(await(worker.run([] { return 1; })), 1);

    const Task<int> outcome = worker.run([] {
        madeByWatched = 0;
        watched = std::this_thread::get_id();
        return 2;
    });
    EXPECT_EQ(await(outcome), 2);
    watched = std::thread::id();

    EXPECT_EQ(madeByWatched, 0);
}

} // namespace dg::test
