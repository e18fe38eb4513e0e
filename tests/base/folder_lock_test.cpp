#include "base/folder_lock.h"
#include "support/waiting.h"

#include <QTemporaryDir>
#include <QTimer>

#include <thread>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace dg::test {
namespace {

using namespace std::chrono_literals;

/// Whether `later` reached the copy that holds the folder. It blocks, so it runs beside the event loop.
bool called(FolderLock& later)
{
    std::atomic<int> answer = -1;
    std::thread caller([&] { answer = later.callHolder(5s) ? 1 : 0; });
    waitUntil([&] { return answer != -1; });
    caller.join();
    return answer == 1;
}

TEST(FolderLockTest, OneCopyHoldsAFolderAndALaterOneCallsItForward)
{
    const QTemporaryDir place;
    const QString folder = place.filePath("data é/databases");
    FolderLock first(folder);
    int calls = 0;
    first.onCalled = [&] { ++calls; };
    ASSERT_TRUE(first.claim());
    first.listen();

    FolderLock second(folder);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(called(second));
    EXPECT_EQ(calls, 1);

    FolderLock elsewhere(place.filePath("other"));
    EXPECT_TRUE(elsewhere.claim());
    EXPECT_FALSE(FolderLock(place.filePath("nobody")).callHolder(0ms));
}

TEST(FolderLockTest, ACopyThatCallsBeforeTheHolderListensIsAnsweredOnceItDoes)
{
    const QTemporaryDir place;
    FolderLock first(place.path());
    ASSERT_TRUE(first.claim());
    QTimer::singleShot(200ms, &first, [&] { first.listen(); });
    FolderLock second(place.path());
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(called(second));
}

TEST(FolderLockTest, ACopyThatEndedHoldsNothing)
{
    const QTemporaryDir place;
    std::optional<FolderLock> first(std::in_place, place.path());
    ASSERT_TRUE(first->claim());
    first.reset();
    FolderLock second(place.path());
    EXPECT_TRUE(second.claim());
}

#ifndef _WIN32
TEST(FolderLockTest, ACopyThatCrashedHoldsNothing)
{
    const QTemporaryDir place;
    const pid_t child = fork();
    if (child == 0) {
        FolderLock crashing(place.path());
        // Ends as a crash would, leaving its lock and its socket behind.
        _exit(crashing.claim() ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);

    FolderLock next(place.path());
    int calls = 0;
    next.onCalled = [&] { ++calls; };
    ASSERT_TRUE(next.claim());
    next.listen();
    FolderLock later(place.path());
    EXPECT_TRUE(called(later));
    EXPECT_EQ(calls, 1);
}
#endif

} // namespace
} // namespace dg::test
