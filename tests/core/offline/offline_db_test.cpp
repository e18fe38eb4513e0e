#include "core/offline/offline_lock.h"
#include "support/offline_test.h"
#include "ui/locator.h"

#include <QFile>

namespace dg::test {
namespace {

const QString databaseText = "Gagal membaca atau menyimpan data di perangkat.";

struct OfflineDbTest : OfflineTest {
    Task<OutboxRow> enqueue(const QString& id, std::vector<StockLine> stock = {{"v", 1}},
                            const QString& storeId = "store-1")
    {
        clock.advance(1s);
        const OutboxRow row{
            .clientId = id, .storeId = storeId, .total = "1", .soldAt = Clock::now(), .createdAt = Clock::now()};
        return db->enqueue(
            [row](qint64 sequence) {
                auto numbered = row;
                numbered.offlineNo = QString::number(sequence);
                return numbered;
            },
            std::move(stock));
    }

    QStringList ids(OutboxQuery query = {})
    {
        QStringList found;
        for (const OutboxRow& row : await(db->outbox(query)))
            found.append(row.clientId);
        return found;
    }

    void reopen(const QString& path) { db = std::make_shared<OfflineDb>(nullptr, DatabaseFactory{path}); }
};

TEST_F(OfflineDbTest, NumbersSalesWithoutGapsAndKeepsItsDeviceCode)
{
    const auto first = enqueue("a");
    const auto repeated = enqueue("a");
    const auto second = enqueue("b");
    EXPECT_EQ(await(first).offlineNo, "1");
    EXPECT_EQ(failureOf<DatabaseFailure>(repeated).message, databaseText);
    EXPECT_EQ(await(second).offlineNo, "2");

    const auto asked = db->deviceCode();
    const QString code = await(db->deviceCode());
    EXPECT_EQ(await(asked), code);
    EXPECT_TRUE(QRegularExpression("^[A-HJ-NP-Z2-9]{6}$").match(code).hasMatch());

    reopen(folder.path());
    EXPECT_EQ(await(db->deviceCode()), code);
    EXPECT_EQ(await(enqueue("c")).offlineNo, "3");
    EXPECT_EQ(ids(), QStringList({"c", "b", "a"}));
}

TEST_F(OfflineDbTest, UnsentStockFollowsEveryWrite)
{
    const auto held = [&] { return await(db->unsentStock(store)).value("v").toString(); };
    const Decimal tenth = Decimal(1).dividedBy(10, 1);
    // The first sum is taken between two writes that are still under way.
    enqueue("a", {{"v", 2}, {"v", tenth}});
    db->unsentStock(store);
    enqueue("b", {{"v", tenth * 2}});
    enqueue("other", {{"v", 50}}, "store-2");
    idle();
    EXPECT_EQ(held(), "2.3");

    await(db->markResult("a", OutboxStatus::failed));
    EXPECT_EQ(held(), "2.3");
    await(db->markResult("a", OutboxStatus::duplicate));
    EXPECT_EQ(held(), "0.2");
}

TEST_F(OfflineDbTest, AResultClearsTheErrorAndKeepsWhatItDoesNotName)
{
    await(enqueue("a"));
    await(db->markResult("a", OutboxStatus::failed, {.conflicts = QStringList{"x"}, .error = "no", .invoice = "INV"}));
    await(db->markResult("a", OutboxStatus::pending, {.countAttempt = false}));
    await(db->markResult("unknown", OutboxStatus::synced));

    const OutboxRow row = await(db->outboxRow("a")).value();
    EXPECT_EQ(row.attempts, 1);
    EXPECT_FALSE(row.lastError);
    EXPECT_EQ(row.serverInvoice, "INV");
    EXPECT_EQ(row.conflicts, QStringList{"x"});
    EXPECT_EQ(row.soldAt, Clock::now());
}

TEST_F(OfflineDbTest, PurgesOnlySettledSalesAfterAWeek)
{
    for (const char* status : {"pending", "failed", "duplicate", "synced"}) {
        await(enqueue(status));
        await(db->markResult(status, status));
    }
    advance(7 * 24h);
    await(db->purgeSynced());
    EXPECT_EQ(ids(), QStringList({"synced", "failed", "pending"}));
    EXPECT_EQ(ids({.statuses = QStringList{"failed", "pending"}, .limit = 1}), QStringList{"failed"});
}

TEST_F(OfflineDbTest, AWriteThatFailsHalfwayLeavesNothingOfTheSale)
{
    download();
    execute("CREATE TRIGGER full BEFORE INSERT ON OutboxStock BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(failureOf(sales->save(paid("a"))).message, databaseText);
    execute("DROP TRIGGER full");
    execute("PRAGMA query_only = ON");
    EXPECT_EQ(failureOf(sales->save(paid("a"))).message, databaseText);
    execute("PRAGMA query_only = OFF");

    EXPECT_EQ(ids(), QStringList());
    EXPECT_EQ(await(catalog->available(store))["variation-1"], 48);
    EXPECT_TRUE(sell("a").offlineNo.endsWith("-000001"));
}

TEST_F(OfflineDbTest, TheLockRefusesForUnsentSalesAndForAFileThatCannotBeRead)
{
    EXPECT_EQ(await(OfflineLock::unsent()), 0);
    put<OfflineDb>(db);
    await(enqueue("a"));
    await(enqueue("b"));
    await(db->markResult("b", OutboxStatus::failed));
    EXPECT_EQ(
        OfflineLock::message(await(OfflineLock::unsent()), "keluar"),
        "Masih ada 2 transaksi offline yang belum tersinkron. Sinkronkan dulu, atau ekspor cadangan antrean, sebelum keluar.");

    const QTemporaryDir other;
    QFile damaged(other.filePath("offline.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    // The second is a folder that cannot be made.
    for (const QString& path : {other.path(), damaged.fileName()}) {
        reopen(path);
        Locator::clear();
        put<OfflineDb>(db);
        EXPECT_EQ(failureOf(enqueue("c")).message, databaseText);
        EXPECT_EQ(OfflineLock::message(await(OfflineLock::unsent()), "keluar"),
                  "Antrean transaksi offline tidak bisa dibaca. keluar ditunda agar tidak ada penjualan yang hilang.");
    }
    EXPECT_EQ(damaged.size(), 8192);
}

} // namespace
} // namespace dg::test
