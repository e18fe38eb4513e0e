#include "base/file_moves.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileMovesTest, RenamesAFileAndPutsTheFolderOnTheDisk)
{
    const QTemporaryDir folder;
    write(folder.filePath("offline.db"), "sales");
    ASSERT_TRUE(moveFileNoReplace(folder.filePath("offline.db"), folder.filePath("offline-rusak é.db")));
    EXPECT_FALSE(QFile::exists(folder.filePath("offline.db")));
    EXPECT_EQ(contentsOf(folder.filePath("offline-rusak é.db")), "sales");
    EXPECT_TRUE(syncFolder(folder.path()));
    EXPECT_FALSE(syncFolder(folder.filePath("missing")));
}

TEST(FileMovesTest, LeavesBothNamesAsTheyWereWhereItCannotMove)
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

#ifndef _WIN32
dev_t deviceOf(const QString& path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : 0;
}

TEST(FileMovesTest, NeverCopiesAFileToAnotherFileSystem)
{
    const QTemporaryDir folder;
    const QTemporaryDir memory("/dev/shm/file-moves-XXXXXX");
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
