/*
 * Tests the lock by which one copy of the program holds a data folder and a later copy calls it
 * forward. A lock is claimed first, then listens; another lock on the same folder finds it taken
 * and uses callHolder, which makes the holder run onCalled. Most cases play both copies inside one
 * process, and the crash cases fork a child that claims and exits without cleaning up. Both ways
 * of holding are covered: by the system's locks, and by an owner file where the second argument is
 * false.
 */
#include "base/folder_lock.h"
#include "support/waiting.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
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
    // -1 means no answer yet, which keeps the wait below apart from a call that failed with 0.
    std::atomic<int> answer = -1;
    std::thread caller([&] { answer = later.callHolder(5s) ? 1 : 0; });
    // The holder answers on this thread, so joining before the answer is there would block the
    // very thing the caller waits for.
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
    ASSERT_EQ(first.claim(), FolderLock::Claim::held);
    first.listen();

    FolderLock second(folder);
    EXPECT_EQ(second.claim(), FolderLock::Claim::byAnother);
    EXPECT_TRUE(called(second));
    EXPECT_EQ(calls, 1);

    FolderLock elsewhere(place.filePath("other"));
    EXPECT_EQ(elsewhere.claim(), FolderLock::Claim::held);
    // Nobody holds this folder, and with no time to wait the call must fail at once.
    EXPECT_FALSE(FolderLock(place.filePath("nobody")).callHolder(0ms));
}

TEST(FolderLockTest, ACopyThatCallsBeforeTheHolderListensIsAnsweredOnceItDoes)
{
    const QTemporaryDir place;
    FolderLock first(place.path());
    ASSERT_EQ(first.claim(), FolderLock::Claim::held);
    // Well inside the five seconds that called() allows, so the second copy is already calling
    // when the holder starts to listen.
    QTimer::singleShot(200ms, &first, [&] { first.listen(); });
    FolderLock second(place.path());
    EXPECT_EQ(second.claim(), FolderLock::Claim::byAnother);
    EXPECT_TRUE(called(second));
}

TEST(FolderLockTest, ACopyThatEndedHoldsNothing)
{
    const QTemporaryDir place;
    // An optional, so that the first copy can be ended in the middle of the test.
    std::optional<FolderLock> first(std::in_place, place.path());
    ASSERT_EQ(first->claim(), FolderLock::Claim::held);
    first.reset();
    FolderLock second(place.path());
    EXPECT_EQ(second.claim(), FolderLock::Claim::held);
}

#ifndef _WIN32
TEST(FolderLockTest, ACopyThatCrashedHoldsNothing)
{
    const QTemporaryDir place;
    // The child gets its own copy of the temporary folder object. Leaving through _exit runs no
    // destructors, so it does not delete the folder that the parent still uses.
    const pid_t child = fork();
    if (child == 0) {
        FolderLock crashing(place.path());
        // Ends as a crash would, leaving its lock and its socket behind.
        _exit(crashing.claim() == FolderLock::Claim::held ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Zero means the child ended by itself and had held the folder; otherwise the rest would test
    // nothing.
    ASSERT_EQ(status, 0);

    FolderLock next(place.path());
    int calls = 0;
    next.onCalled = [&] { ++calls; };
    ASSERT_EQ(next.claim(), FolderLock::Claim::held);
    next.listen();
    FolderLock later(place.path());
    EXPECT_TRUE(called(later));
    EXPECT_EQ(calls, 1);
}
#endif

TEST(FolderLockTest, EveryPathToAFolderCallsTheOneCopyThatHoldsIt)
{
    const QTemporaryDir place;
    const QString folder = place.filePath("data");
    FolderLock first(folder);
    int calls = 0;
    first.onCalled = [&] { ++calls; };
    ASSERT_EQ(first.claim(), FolderLock::Claim::held);
    ASSERT_TRUE(first.listen());

    // Two spellings of the same folder, and below a symbolic link to it where the system has them.
    // The lock and the address for calling must both come out the same for all of them.
    QStringList paths{place.filePath("data/../data"), place.filePath("./data/")};
#ifndef _WIN32
    ASSERT_TRUE(QFile::link(folder, place.filePath("link")));
    paths.append(place.filePath("link"));
#endif
    for (const QString& path : paths) {
        FolderLock later(path);
        EXPECT_EQ(later.claim(), FolderLock::Claim::byAnother) << path.toStdString();
        EXPECT_TRUE(called(later)) << path.toStdString();
    }
    EXPECT_EQ(calls, paths.size());
}

TEST(FolderLockTest, AHolderThatCannotBeCalledSaysSo)
{
    const QTemporaryDir place;
    FolderLock lock(place.path());
    // Nothing is held yet, so there is nothing to be called about.
    EXPECT_FALSE(lock.listen());
    ASSERT_EQ(lock.claim(), FolderLock::Claim::held);
    // The system's sockets live in the folder for temporary files, and its names of them are short.
    const QString deep = place.filePath(QString(120, 't'));
    // A Unix socket's address has room for only about a hundred bytes, so a folder name of 120
    // characters already overruns it.
    ASSERT_TRUE(QDir().mkpath(deep));
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", deep.toUtf8());
    const bool listened = lock.listen();
    // Put back before the result is checked. The lock can then listen after all, so a failed
    // attempt does not spoil it.
    qputenv("TMPDIR", temporary);
    EXPECT_FALSE(listened);
    EXPECT_TRUE(lock.listen());
}

#ifndef _WIN32
TEST(FolderLockTest, AFolderWithoutSystemLocksIsHeldByAFileThatNamesItsCopy)
{
    const QTemporaryDir place;
    const QString folder = place.filePath("network");
    std::optional<FolderLock> first(std::in_place, folder, false);
    ASSERT_EQ(first->claim(), FolderLock::Claim::held);
    first->listen();
    FolderLock second(folder, false);
    EXPECT_EQ(second.claim(), FolderLock::Claim::byAnother);
    EXPECT_TRUE(called(second));
    // Let go when it ends as it should.
    first.reset();
    EXPECT_FALSE(QFile::exists(folder + "/instance.owner"));

    // And when it ends by a crash, the file stays, but its copy is gone.
    const pid_t child = fork();
    if (child == 0) {
        FolderLock crashing(folder, false);
        _exit(crashing.claim() == FolderLock::Claim::held ? 0 : 1);
    }
    int status = -1;
    // Besides waiting, this clears the ended child away; until then its process id would still
    // exist.
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(QFile::exists(folder + "/instance.owner"));
    FolderLock next(folder, false);
    EXPECT_EQ(next.claim(), FolderLock::Claim::held);
    // The file left by the crash now belongs to the new holder, and a further claim is turned down
    // even from within the same process.
    EXPECT_EQ(FolderLock(folder, false).claim(), FolderLock::Claim::byAnother);
}
#endif

TEST(FolderLockTest, AFolderThatCannotBeLockedIsRefusedInASentenceThatNamesIt)
{
    const QTemporaryDir place;
    // The parent of this path is a plain file, so the folder cannot be created.
    const QString unwritable = place.filePath("file/databases");
    QFile file(place.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const QString shared = place.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    QFile owner(shared + "/instance.owner");
    ASSERT_TRUE(owner.open(QIODevice::WriteOnly));
    // The third line holds the name that the refusal must show to the user.
    owner.write("4242\nanother-machine\nKASIR-2\n\n\n");
    owner.close();

    const struct {
        QString folder;
        bool systemLocks;
        QString says;
    } cases[] = {
        {unwritable, true, "tidak bisa dikunci"},
        {unwritable, false, "tidak bisa dikunci"},
        // Whether a copy on another computer still runs cannot be seen from here.
        {shared, false, "di komputer KASIR-2"},
    };
    for (const auto& [folder, systemLocks, says] : cases) {
        FolderLock lock(folder, systemLocks);
        EXPECT_EQ(lock.claim(), FolderLock::Claim::refused) << folder.toStdString();
        // The space at the end makes sure that the path is given whole and the sentence goes on
        // after it.
        EXPECT_TRUE(lock.refusal().startsWith("Folder data " + QDir::toNativeSeparators(folder) + ' '))
            << lock.refusal().toStdString();
        EXPECT_TRUE(lock.refusal().contains(says)) << lock.refusal().toStdString();
        EXPECT_FALSE(lock.listen());
    }
}

} // namespace
} // namespace dg::test
