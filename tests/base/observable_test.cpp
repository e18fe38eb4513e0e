/*
 * Tests values that tell of their changes in two ways. A listener is called at once for as long as
 * its subscription lives. A watcher runs once when set up, notes which values it read, and runs
 * again when the event loop is idle, until its owner is destroyed.
 */
#include "base/observable.h"
#include "support/waiting.h"

namespace dg::test {

TEST(Observable, TellsAListenerAtOnceOfRealChangesWhileItIsSubscribed)
{
    Observable<int> count;
    std::vector<int> heard;
    auto subscription = count.listen([&] { heard.push_back(count()); });

    count = 1;
    // The same value again is no change and is not heard.
    count = 1;
    count.update([](int& value) { ++value; });
    subscription.reset();
    count = 3;

    EXPECT_EQ(heard, (std::vector{1, 2}));
}

TEST(Observable, RunsAWatcherOnceForManyChangesAndOnlyForWhatItLastRead)
{
    QObject owner;
    Observable<bool> showsTotal(true);
    Observable<int> total;
    std::vector<int> drawn;
    watch(&owner, [&] { drawn.push_back(showsTotal() ? total() : -1); });

    total = 1;
    total = 2;
    EXPECT_EQ(drawn.size(), 1u);
    waitForIdle();
    showsTotal = false;
    waitForIdle();
    total = 3;
    waitForIdle();

    // First 0, then 2 for both changes together, then -1. That last run did not read the total, so
    // setting it to 3 wakes nothing.
    EXPECT_EQ(drawn, (std::vector{0, 2, -1}));
}

TEST(Observable, ARebuildEndsTheWatchersOfWhatItReplacesBeforeTheyRun)
{
    QObject page;
    std::unique_ptr<QObject> row;
    Observable<int> rows;
    Observable<int> price;
    int rowRuns = 0;
    watch(&page, [&] {
        rows();
        row = std::make_unique<QObject>();
        watch(row.get(), [&] { price(), ++rowRuns; });
    });

    price = 1;
    // Both watchers are now due, but the page's run replaces the row, and the old row's watcher
    // ends unrun. The new one makes the second run.
    rows = 1;
    waitForIdle();
    EXPECT_EQ(rowRuns, 2);

    price = 2;
    row.reset();
    waitForIdle();
    EXPECT_EQ(rowRuns, 2);
}

TEST(Observable, AWatcherMayCauseItsOwnEndAndReadOn)
{
    auto owner = std::make_unique<QObject>();
    Observable<bool> done;
    Observable<bool> closed;
    Observable<int> other;
    const auto closing = closed.listen([&] { owner.reset(); });
    int runs = 0;
    watch(owner.get(), [&] {
        // In the second run this destroys the owner while the watcher is still running. The read
        // after it must neither fail nor subscribe again.
        closed = done();
        other(), ++runs;
    });

    done = true;
    waitForIdle();
    other = 1;
    waitForIdle();

    EXPECT_EQ(runs, 2);
}

} // namespace dg::test
