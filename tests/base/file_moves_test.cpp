/*
 * Tests moving a file to a name that must be free, and syncing a folder. On Linux the test binary
 * defines renameat2 itself, so a case can run once with the system's rename and once with one that
 * refuses flags. SetUp and TearDown switch that refusal through two globals, and the move must
 * give the same results both ways.
 */
#include "base/file_moves.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

#ifdef __linux__
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

/// Stands for a file system that knows no flags of a rename, as some do.
std::atomic<bool> flagsRefused = false;
// Counts the refused calls, so that TearDown can tell whether the code under test came through the
// function below at all.
std::atomic<int> refusals = 0;

} // namespace

// The program's library calls this one in place of the system's.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    // A rename without flags still goes through, as it would on such a file system.
    if (flags != 0 && flagsRefused) {
        ++refusals;
        errno = EINVAL;
        return -1;
    }
    // RTLD_NEXT looks past this definition to the next library's. A plain lookup by name could
    // find this very function and call it without end.
    static auto* real =
        reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned)>(dlsym(RTLD_NEXT, "renameat2"));
    return real(fromFolder, from, toFolder, to, flags);
}
#endif

namespace dg::test {
namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty too, so the tests compare with bytes that are not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Each case with the system's rename, and where it runs on a file system that refuses the rename's flags.
class FileMovesTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
#ifdef __linux__
        flagsRefused = GetParam();
        refusals = 0;
#else
        if (GetParam())
            GTEST_SKIP() << "only Linux has a rename with flags";
#endif
    }
    void TearDown() override
    {
#ifdef __linux__
        // The flag is shared by the whole program, so it is put back before the next test.
        flagsRefused = false;
        // Without a refusal the run would have tested the ordinary rename a second time and proved
        // nothing about the other way.
        if (GetParam())
            EXPECT_GT(refusals, 0);
#endif
    }
};

// The parameter is whether flags are refused, so false is named WithFlags.
INSTANTIATE_TEST_SUITE_P(, FileMovesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithoutFlags" : "WithFlags"; });

TEST_P(FileMovesTest, RenamesAFileAndPutsTheFolderOnTheDisk)
{
    const QTemporaryDir folder;
    write(folder.filePath("offline.db"), "sales");
    ASSERT_TRUE(moveFileNoReplace(folder.filePath("offline.db"), folder.filePath("offline-rusak é.db")));
    EXPECT_FALSE(QFile::exists(folder.filePath("offline.db")));
    EXPECT_EQ(contentsOf(folder.filePath("offline-rusak é.db")), "sales");
    EXPECT_TRUE(syncFolder(folder.path()));
    EXPECT_FALSE(syncFolder(folder.filePath("missing")));
}

TEST_P(FileMovesTest, LeavesBothNamesAsTheyWereWhereItCannotMove)
{
    const QTemporaryDir folder;
    write(folder.filePath("offline-baru.db"), "new");
    write(folder.filePath("offline.db"), "old");
    EXPECT_FALSE(moveFileNoReplace(folder.filePath("offline-baru.db"), folder.filePath("offline.db")));
    EXPECT_EQ(contentsOf(folder.filePath("offline-baru.db")), "new");
    EXPECT_EQ(contentsOf(folder.filePath("offline.db")), "old");

    EXPECT_FALSE(moveFileNoReplace(folder.filePath("missing.db"), folder.filePath("other.db")));
    EXPECT_FALSE(QFile::exists(folder.filePath("other.db")));
}

#ifdef __linux__
dev_t deviceOf(const QString& path)
{
    struct stat status{};
    // A path that cannot be examined gives 0.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : 0;
}

TEST_P(FileMovesTest, NeverCopiesAFileToAnotherFileSystem)
{
    const QTemporaryDir folder;
    const QTemporaryDir memory("/dev/shm/file-moves-XXXXXX");
    // A rename works only within one file system, so the case needs two folders on different
    // devices.
    if (!memory.isValid() || deviceOf(memory.path()) == deviceOf(folder.path()))
        GTEST_SKIP() << "no second file system to move to";
    write(folder.filePath("offline.db"), "sales");
    EXPECT_FALSE(moveFileNoReplace(folder.filePath("offline.db"), memory.filePath("offline.db")));
    EXPECT_EQ(contentsOf(folder.filePath("offline.db")), "sales");
    EXPECT_FALSE(QFile::exists(memory.filePath("offline.db")));
}
#endif

} // namespace
} // namespace dg::test
