/*
 * Runs the database, token and intro storage against a real file in a temporary folder and a
 * secure store in memory that can be told to fail. restart() swaps the helper for a new one on the
 * same file, which shows what was really written. The helper opens the file on first use, so a
 * test can put an old or broken file in place before its first call. A second connection prepares
 * or inspects rows behind the helper's back. The upgrade tests follow the sign-in token from the
 * User table to the secure store.
 */
#include "core/storage/database_helper.h"
#include "core/storage/intro_storage.h"
#include "repository/r_device/ri_device.h"
#include "support/memory_storage.h"
#include "support/waiting.h"

#include <QTemporaryDir>

namespace dg::test {
namespace {

constexpr auto tokenKey = "dagangora.auth_token";

/// A store that answers when it is told to.
struct SlowStorage final : SecureStorage {
    Task<std::optional<QString>> read(QString) override { return reading.task(); }
    Task<> write(QString, QString) override { return writing.task(); }
    Task<> remove(QString) override { return ready(); }

    Completer<std::optional<QString>> reading;
    Completer<> writing;
};

} // namespace

class StorageTest : public testing::Test {
protected:
    // The old helper is released first so that its connection is closed before another one opens
    // the file. The token storage is kept, and with it any token it remembers.
    void restart() { db.reset(), db = std::make_shared<DatabaseHelper>(tokens, DatabaseFactory{folder.path()}); }
    void SetUp() override { restart(); }

    /// A second connection to the file.
    Sql file() const { return {folder.filePath("main.db"), {}}; }

    /// Of these sign-ins the last one is current.
    void writeVersion1(const QStringList& sessions) const
    {
        Sql sql = file();
        // Deleted rows then leave their text in the file, which is the leftover the upgrade has to
        // clear away.
        sql.execute("PRAGMA secure_delete = OFF");
        sql.execute("CREATE TABLE User(id INTEGER PRIMARY KEY AUTOINCREMENT, value TEXT)");
        sql.execute("CREATE TABLE Store(id INTEGER PRIMARY KEY AUTOINCREMENT, value TEXT)");
        sql.execute(
            "CREATE TABLE Device(id TEXT PRIMARY KEY, ip TEXT, name TEXT, auto_print INTEGER, bt_address TEXT, type TEXT)");
        // The value 2 and the type "usb" check lenient reading: the row must come back with
        // autoPrint on and the default type.
        sql.execute("INSERT INTO Device(id, auto_print, type) VALUES ('old', 2, 'usb')");
        for (const QString& session : sessions) {
            sql.execute("DELETE FROM User WHERE id > 0");
            sql.execute("INSERT INTO User(value) VALUES (?)", {session});
        }
        sql.setVersion(1);
    }

    bool filesContain(const char* text) const
    {
        // Searches the raw bytes of each file in the folder, so text in freed pages or in a
        // journal beside the database is found too.
        return std::ranges::any_of(QDir(folder.path()).entryInfoList(QDir::Files), [&](const QFileInfo& info) {
            QFile bytes(info.filePath());
            return bytes.open(QIODevice::ReadOnly) && bytes.readAll().contains(text);
        });
    }

    QTemporaryDir folder;
    std::shared_ptr<MemoryStorage> secure = std::make_shared<MemoryStorage>();
    std::shared_ptr<TokenStorage> tokens = std::make_shared<SecureTokenStorage>(secure);
    std::shared_ptr<DatabaseHelper> db;
    const UserModel sari{.id = "1", .name = "Sari"};
};

TEST_F(StorageTest, TheSessionSurvivesARestartAndOnlyThePrinterSurvivesItsEnd)
{
    // None of these is awaited. They must take effect in the order of the calls, so the later user
    // and cart win, and waiting for deleteCart() is enough before the restart.
    spawn(db->storeUser({.id = "0"}));
    spawn(db->storeUser(sari));
    spawn(db->storeStore({.id = "a"}));
    spawn(db->storeDevice({.id = "printer"}));
    spawn(db->storeCart("a", R"({"items":[1]})"_js));
    spawn(db->storeCart("a", R"({"items":[2]})"_js));
    spawn(db->storeCart("b", Json::object()));
    await(db->deleteCart("b"));
    restart();

    EXPECT_EQ(await(db->getUser()), sari);
    EXPECT_EQ(await(db->getStore()), StoreModel{.id = "a"});
    EXPECT_EQ(await(db->getCart("a")).value(), R"({"items":[2]})"_js);
    EXPECT_FALSE(await(db->getCart("b")));

    await(db->deleteSession());
    EXPECT_FALSE(await(db->getUser()));
    EXPECT_FALSE(await(db->getStore()));
    EXPECT_FALSE(await(db->getCart("a")));
    EXPECT_EQ(await(db->getDevices()).size(), 1u);
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldRow)
{
    await(db->storeUser(sari));
    // Refuses only the insert. If the old row is removed first, that removal has to be rolled back
    // with it.
    file().execute("CREATE TRIGGER refuse BEFORE INSERT ON User BEGIN SELECT RAISE(ABORT, 'full'); END");

    failureOf<DatabaseFailure>(db->storeUser({.id = "2"}));

    EXPECT_EQ(await(db->getUser()), sari);
}

TEST_F(StorageTest, BrokenRowsAndFilesAreDatabaseFailures)
{
    // Has to come first because it makes the helper create the tables that the next lines write
    // to. A cart that is not an object reads as no cart, not as a failure.
    await(db->storeCart("list", Json::array()));
    file().execute("INSERT INTO User(value) VALUES ('{')");
    file().execute("INSERT INTO Store(value) VALUES (NULL)");
    EXPECT_FALSE(await(db->getCart("list")));
    failureOf<DatabaseFailure>(db->getUser());
    failureOf<DatabaseFailure>(db->getStore());

    // Lets go of the file before it is overwritten. The new helper then meets 4096 bytes that are
    // no database, and each call must report that.
    restart();
    QFile broken(folder.filePath("main.db"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    failureOf<DatabaseFailure>(db->getDevices());
    failureOf<DatabaseFailure>(db->deleteSession());
}

TEST_F(StorageTest, OnePrinterIsRegisteredAtATime)
{
    const std::shared_ptr<RDevice> devices = std::make_shared<RIDevice>(db);
    DeviceModel printer{.id = "b", .name = "Kasir", .btAddress = "00:11", .type = DeviceTypeModel::bluetooth};
    spawn(devices->storeDevice({.id = "a", .ip = "127.0.0.1"}));
    // Registering b replaces a, so the update and removal of a further down must neither bring it
    // back nor touch b.
    spawn(devices->storeDevice(printer));
    printer.autoPrint = true;
    printer.paperSize = PaperSizeModel::mm80;
    spawn(devices->updateDevice(printer));
    spawn(devices->updateDevice({.id = "a"}));
    spawn(devices->deleteDevice({.id = "a"}));
    EXPECT_EQ(await(devices->getDevices()), std::vector{printer});

    spawn(devices->deleteDevice(printer));
    EXPECT_TRUE(await(devices->getDevices()).empty());
}

TEST_F(StorageTest, TheUpgradeMovesTheTokenAndLeavesNoCopyOfAny)
{
    // 600 times 14 letters makes 8400, more than a 4096-byte page, so the deleted token is spread
    // over several freed pages.
    writeVersion1({R"({"token":")" + QString("earlier-secret").repeated(600) + R"("})",
                   R"({"token":"current-secret","detail":{"id":"1","name":"Sari"}})"});
    // Makes sure the leftover exists. Without it the check after the upgrade would pass even if
    // nothing were cleared.
    ASSERT_TRUE(filesContain("earlier-secret"));

    EXPECT_EQ(await(db->getUser()), sari);

    EXPECT_EQ(secure->values[tokenKey], "current-secret");
    // Matches the end of both tokens, the deleted one and the current one.
    EXPECT_FALSE(filesContain("-secret"));
    EXPECT_EQ(await(db->getDevices()), (std::vector{DeviceModel{.id = "old", .autoPrint = true}}));
    await(db->storeCart("a", Json::object()));
}

TEST_F(StorageTest, TheUpgradeWaitsUntilTheTokenIsSafe)
{
    writeVersion1({R"({"token":"secret","detail":5})"});
    // The token cannot be stored, so the upgrade must fail and keep the old row, which then holds
    // the only copy. The next start tries again.
    secure->failWrites = true;
    failureOf<DatabaseFailure>(db->getUser());

    secure->failWrites = false;
    restart();
    // A detail that is not an object gives an empty user, and the token is still saved.
    EXPECT_EQ(await(db->getUser()), UserModel{});
    EXPECT_EQ(await(tokens->read()), "secret");
}

TEST_F(StorageTest, TheUpgradeDropsARowThatIsNotJson)
{
    // The text breaks off inside the token. The row is dropped, and the partial token neither
    // reaches the secure store nor stays in the file.
    writeVersion1({R"({"token":"half-secret)"});
    EXPECT_FALSE(await(db->getUser()));
    EXPECT_TRUE(secure->values.isEmpty());
    EXPECT_FALSE(filesContain("-secret"));
}

TEST_F(StorageTest, AVersion2FileGainsTheCart)
{
    await(db->storeUser(sari));
    // Closes the connection so that the file can be set back to version 2 before the helper opens
    // it again.
    restart();
    file().execute("DROP TABLE PosCart");
    file().setVersion(2);

    await(db->storeCart("a", Json::object()));
    EXPECT_EQ(await(db->getUser()), sari);
    EXPECT_EQ(file().version(), 3);
}

TEST_F(StorageTest, TheTokenIsReadOnceAndForgottenEvenWhenTheStoreFails)
{
    secure->values[tokenKey] = "old";
    secure->failReads = true;
    failureOf<DatabaseFailure>(tokens->read());
    secure->failReads = false;
    EXPECT_EQ(await(tokens->read()), "old");

    // With reads failing as well, the answers below can only come from memory. A failed write
    // keeps "old", but a failed removal still forgets it, so signing out works even when the store
    // does not.
    secure->failReads = secure->failWrites = true;
    failureOf<DatabaseFailure>(tokens->write("new"));
    EXPECT_EQ(await(tokens->read()), "old");
    failureOf<DatabaseFailure>(tokens->remove());
    EXPECT_FALSE(await(tokens->read()));

    secure->failWrites = false;
    // Writing an empty token removes the entry instead of storing an empty text.
    await(tokens->write(""));
    EXPECT_TRUE(secure->values.isEmpty());
}

TEST_F(StorageTest, ASlowStoreDoesNotBringATokenBackAfterSigningOut)
{
    const auto slow = std::make_shared<SlowStorage>();
    tokens = std::make_shared<SecureTokenStorage>(slow);
    spawn(tokens->read());
    spawn(tokens->write("new"));
    spawn(tokens->remove());

    // Both answers arrive after the removal was asked for. Neither "old" nor "new" may become the
    // remembered token.
    slow->reading.complete("old");
    slow->writing.complete();

    EXPECT_FALSE(await(tokens->read()));
}

TEST_F(StorageTest, TheIntroFlagNeverFails)
{
    const auto intro = std::make_shared<SecureIntroStorage>(secure);
    secure->failReads = secure->failWrites = true;
    // Finishes without a failure although nothing was written, and a flag that cannot be read
    // counts as not seen.
    await(intro->markSeen());
    EXPECT_FALSE(await(intro->seen()));

    secure->failReads = secure->failWrites = false;
    await(intro->markSeen());
    EXPECT_EQ(secure->values["dagangora.intro_seen"], "1");
    EXPECT_TRUE(await(intro->seen()));
}

} // namespace dg::test
