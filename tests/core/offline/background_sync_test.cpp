/*
 * Runs the background sync task as a separate start of the program would, with nothing but stored
 * secrets, connectivity and the service's address. The tests prepare the token, the database key
 * and an outbox of sales first, and then check what was sent and what stayed behind.
 */
#include "core/offline/background_sync.h"
#include "core/storage/token_storage.h"
#include "support/memory_storage.h"
#include "support/offline_test.h"

#include <QFile>

namespace dg::test {
namespace {

const QString keyName = "dagangora.offline_db_key";

struct BackgroundSyncTest : OfflineTest {
    // Keeps data written below the user's data folder inside the test's own folder.
    BackgroundSyncTest() { qputenv("XDG_DATA_HOME", folder.filePath("data").toLocal8Bit()); }

    std::shared_ptr<OfflineDb> openKeyed() const
    {
        return std::make_shared<OfflineDb>(std::make_shared<SecureDbKeyStore>(storage));
    }
    void signIn() const { await(std::make_shared<SecureTokenStorage>(storage)->write(*session->bearer)); }
    bool runTask() const
    {
        return await(BackgroundSync::task({connectivity, storage}, ApiConfig::forOrigin(service.origin())));
    }

    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
};

TEST_F(BackgroundSyncTest, SendsTheEncryptedOutboxAndLeavesThePlainOne)
{
    download();
    sell("plain");
    // A stored key of the wrong form has to be replaced by 64 lower-case hex digits, which is 32
    // bytes.
    storage->values[keyName] = "too short";
    sales = std::make_shared<OfflineSales>(openKeyed(), catalog);
    sell("keyed");
    sales.reset();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(storage->values[keyName]).hasMatch());
    QFile file(OfflineDb::keyedFolder() + "/offline.db");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The size shows that there is content to search. A plain SQLite file would begin with its
    // format name.
    EXPECT_GT(bytes.size(), 4096);
    EXPECT_FALSE(bytes.contains("SQLite") || bytes.contains("variation-1"));

    signIn();
    EXPECT_TRUE(runTask());
    EXPECT_TRUE(remote().saleWithKey("keyed"));
    EXPECT_EQ(await(openKeyed()->unsentCount()), 0);
    EXPECT_EQ(await(db->unsentCount()), 1);
}

TEST_F(BackgroundSyncTest, EndsQuietlyWithoutATokenOrAService)
{
    // Without a token the task reports success and sends nothing.
    EXPECT_TRUE(runTask());
    EXPECT_TRUE(service.requests().empty());

    signIn();
    service.inject(Fault::status("/readyz", 503));
    EXPECT_TRUE(runTask());
    EXPECT_EQ(service.requests().size(), 2);
}

TEST_F(BackgroundSyncTest, NoFileIsMadeUnderAKeyThatWasNotStored)
{
    storage->failWrites = true;
    const auto keyed = openKeyed();
    failureOf<DatabaseFailure>(keyed->unsentCount());
    storage->failWrites = false;
    // The same object must go on failing after writes work again, and no folder may have appeared.
    failureOf<DatabaseFailure>(keyed->unsentCount());
    EXPECT_FALSE(QFile::exists(OfflineDb::keyedFolder()));
}

} // namespace
} // namespace dg::test
