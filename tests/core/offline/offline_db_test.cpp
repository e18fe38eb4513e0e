/*
 * Drives the on-device sales database through overlapping writes, failures midway, damaged files
 * and repairs that were cut short, and checks which sales, numbers and warnings come out on the
 * other side. The tests share one fixture whose `db` pointer stands for the open database. A
 * damage test follows a fixed path: write sales, drop `db` and call `idle` so that the file is
 * closed, change the files on disk, open the folder again, and await a database call before
 * looking at the folder. Where sending matters, `restart` rebuilds the services too, and the
 * numbers the service received are compared with those given at the sale.
 */
#include "core/offline/offline_lock.h"
#include "support/offline_test.h"
#include "ui/locator.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <sys/resource.h>

namespace dg::test {
namespace {

// Compared for equality wherever a test provokes a database failure, so it must match the
// program's wording to the letter.
const QString databaseText = "Gagal membaca atau menyimpan data di perangkat.";

// Adds to the base fixture the means to swap the database under a running test. `db` may be null
// between two openings, and `ids` and `enqueue` must not be called then.
struct OfflineDbTest : OfflineTest {
    // This is a plain function and no coroutine: the clock moves and the row is built at the call
    // itself, even when the returned task is awaited later. Moving the clock by a second gives
    // successive sales different times, which the newest-first order checked through `ids` and the
    // ages in the purge test rely on.
    Task<OutboxRow> enqueue(const QString& id, std::vector<StockLine> stock = {{"v", 1}},
                            const QString& storeId = "store-1")
    {
        clock.advance(1s);
        const OutboxRow row{
            .clientId = id, .storeId = storeId, .total = "1", .soldAt = Clock::now(), .createdAt = Clock::now()};
        // The row gets its number only inside the callback, from the sequence that the database
        // hands in. The lambda holds its own copy of the row, since the task may outlive this
        // call.
        return db->enqueue(
            [row](qint64 sequence) {
                auto numbered = row;
                numbered.offlineNo = QString::number(sequence);
                return numbered;
            },
            std::move(stock));
    }

    // Keeps the order in which the outbox returns its rows, so comparing the result checks the
    // order as well as the content.
    QStringList ids(OutboxQuery query = {})
    {
        QStringList found;
        for (const OutboxRow& row : await(db->outbox(query)))
            found.append(row.clientId);
        return found;
    }

    // The new object is made before the old pointer is let go. A test that needs the file closed
    // first must set `db` to null and call `idle` before this.
    void reopen(const QString& path) { db = std::make_shared<OfflineDb>(nullptr, DatabaseFactory{path}); }

    /// The services again over `path`, with the old ones and their file closed.
    void restart(const QString& path)
    {
        reopen(path);
        // The order is fixed: the catalogue is given the new database, the sales are given both,
        // and the worker is given the database and the catalogue. Built earlier, any of them would
        // be handed the old ones.
        catalog = std::make_shared<OfflineCatalog>(rOffline, db);
        sales = std::make_shared<OfflineSales>(db, catalog);
        worker = std::make_shared<SyncWorker>(
            rOffline, db, guard, [session = session] { return ready(session->bearer.has_value()); },
            SyncWorkerOptions{catalog, currentStore});
        idle();
    }

    /// Enough of a catalogue that the sales lie in the first half of the file.
    void pad()
    {
        CatalogEntries rows;
        // 400 rows of 500 characters come to some 200 kB, far more than a few sales take. Call it
        // after the sales are written, so that halving the file costs padding and not the sales.
        for (int i = 0; i < 400; ++i)
            rows.push_back({.id = QString::number(i), .value = dumpJson(Json{{"pad", std::string(500, 'x')}})});
        await(db->upsertCatalog(store, CatalogKind::variation, rows));
    }

    /// A damaged file in `to` as a power cut leaves it, whose last sale lies in its log alone.
    void cutOffWithALog(const QString& to)
    {
        const QTemporaryDir place;
        reopen(place.path());
        await(enqueue("a"));
        pad();
        // Closing brings the first sale and the padding into the main file, so that what is
        // written after the next opening is alone in the log.
        db = nullptr;
        idle();
        reopen(place.path());
        await(enqueue("late"));
        // Copied while the database is still open. SQLite folds the log into the main file and
        // removes it when the last connection closes, so a copy taken after that would have no
        // log.
        for (const QString name : {"offline.db", "offline.db-wal"})
            ASSERT_TRUE(QFile::copy(place.filePath(name), QDir(to).filePath(name)));
        db = nullptr;
        idle();
        QFile file(QDir(to).filePath("offline.db"));
        // Only the copy is cut. A failed ASSERT here leaves this helper but not the test that
        // called it, so the test would run on and fail later.
        ASSERT_TRUE(file.resize(file.size() / 2));
        ASSERT_GT(QFileInfo(QDir(to).filePath("offline.db-wal")).size(), 0);
    }

    /// The files that were set aside in the folder.
    static QStringList setAside(const QString& folder) { return QDir(folder).entryList({"offline-rusak-*"}); }

    // Builds the whole expected warning. `aside` is the full path of the file set aside, shown
    // with the platform's separators, and `carried` is the clause on what became of the unsent
    // sales, without its full stop.
    static QString notice(const QString& aside, const QString& carried)
    {
        return "Data offline di perangkat ini rusak, jadi file lamanya disimpan sebagai "
               + QDir::toNativeSeparators(aside) + ", file baru dibuat dan katalog diunduh ulang, dan " + carried + '.';
    }
};

// ReadWrite keeps the present content, and `damage` starts at position 0. The file is closed when
// the function returns, so a database may be opened on it right after.
void spoil(const QString& path, const std::function<void(QFile&)>& damage)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    damage(file);
}

void cutInHalf(QFile& file)
{
    file.resize(file.size() / 2);
}

// A file that cannot be opened gives the same empty result as an empty file. The comparisons below
// are against content that is not empty, so a missing file still fails them.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// QFile::copy refuses to overwrite, so the target folder must not yet hold files of these names.
void copyFiles(const QString& from, const QString& to)
{
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)));
}

/// No file of the program may grow beyond `bytes` while it lives, as on a full disk.
struct FullDisk {
    explicit FullDisk(rlim_t bytes)
    {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error, which the database can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Starting from a copy leaves the hard limit as it was. Only the soft limit is lowered,
        // and a process may raise that again up to the hard one, which the destructor depends on.
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
    // A copy would put the old limit back when it was destroyed, while the first object was still
    // meant to hold it down.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    rlimit before{};
};

// Three writes are asked for before the first is awaited. The second repeats a client id and must
// fail without using up a number, so the results are 1, a failure and 2.
TEST_F(OfflineDbTest, NumbersSalesWithoutGapsAndKeepsItsDeviceCode)
{
    const auto first = enqueue("a");
    const auto repeated = enqueue("a");
    const auto second = enqueue("b");
    EXPECT_EQ(await(first).offlineNo, "1");
    EXPECT_EQ(failureOf<DatabaseFailure>(repeated).message, databaseText);
    EXPECT_EQ(await(second).offlineNo, "2");

    // Two requests for a code that may not exist yet must agree, instead of each making its own.
    const auto asked = db->deviceCode();
    const QString code = await(db->deviceCode());
    EXPECT_EQ(await(asked), code);
    EXPECT_TRUE(QRegularExpression("^[A-HJ-NP-Z2-9]{6}$").match(code).hasMatch());

    // The same folder again: the code and the count must come from the file and not from memory,
    // so the next sale is number 3.
    restart(folder.path());
    EXPECT_EQ(await(db->deviceCode()), code);
    EXPECT_EQ(await(enqueue("c")).offlineNo, "3");
    EXPECT_EQ(ids(), QStringList({"c", "b", "a"}));
}

// Each replacement works on what the one before it left, so the cases depend on their order.
// Another kind and another store are filled first, to show at the end that they were not touched.
TEST_F(OfflineDbTest, AFullCatalogueReplacesTheRowsOfItsKindInItsOrder)
{
    // One name for all, so that the rows come back in the order that they were last written in.
    const auto rows = [](const QString& ids, const QString& changed = {}) {
        CatalogEntries entries;
        for (const QString& id : ids.split(' '))
            entries.push_back({.id = id, .name = "Kopi", .value = dumpJson(Json{{"id", id}, {"new", id == changed}})});
        return entries;
    };
    const auto stored = [&](const QString& kind, const QString& storeId = "store-1") {
        QStringList found;
        // A star marks the row whose stored value says it was changed, so one string shows the
        // order and the content together.
        for (const Json& row : await(db->catalog(storeId, kind, {})))
            found.append(textOf(row, "id") + (row.value("new", false) ? "*" : ""));
        return found.join(' ');
    };
    const auto replace = [&](EntriesByKind entries, const QString& storeId = "store-1") {
        await(db->replaceCatalog(storeId, std::move(entries), {}));
    };
    replace({{CatalogKind::variation, rows("a b c d e")}, {CatalogKind::stock, rows("a b")}});
    replace({{CatalogKind::variation, rows("x")}}, "store-2");

    // The fifth case names `f` twice, as in "b f a d f". It must be stored once, at its last
    // place, giving "b a d f*".
    for (const auto& [ids, changed, expected] : {std::tuple("a b c d e", "", "a b c d e"),
                                                 {"a b c d e", "c", "a b c* d e"},
                                                 {"a b d f", "", "a b d f"},
                                                 {"b a d f", "", "b a d f"},
                                                 {"b f a d f", "f", "b a d f*"},
                                                 {"b", "", "b"},
                                                 {"", "", ""}}) {
        // Splitting an empty string gives one empty part, not none, so `rows` would make an entry
        // with an empty id. The empty catalogue is therefore passed directly.
        replace({{CatalogKind::variation, QString(ids).isEmpty() ? CatalogEntries() : rows(ids, changed)}});
        EXPECT_EQ(stored(CatalogKind::variation), expected) << ids;
    }
    EXPECT_EQ(stored(CatalogKind::stock), "a b");
    EXPECT_EQ(stored(CatalogKind::variation, "store-2"), "x");
}

// The held amount is 2 + 0.1 from the first sale and 0.2 from the second, so 2.3; the 50 of the
// other store stays out. A failed sale is still unsent and goes on counting, while a duplicate is
// settled and takes its 2.1 away.
TEST_F(OfflineDbTest, UnsentStockFollowsEveryWrite)
{
    const auto held = [&] { return await(db->unsentStock(store)).value("v").toString(); };
    const Decimal tenth = Decimal(1).dividedBy(10, 1);
    // The first sum is taken between two writes that are still under way.
    spawn(enqueue("a", {{"v", 2}, {"v", tenth}}));
    spawn(db->unsentStock(store));
    spawn(enqueue("b", {{"v", tenth * 2}}));
    spawn(enqueue("other", {{"v", 50}}, "store-2"));
    idle();
    EXPECT_EQ(held(), "2.3");

    await(db->markResult("a", OutboxStatus::failed));
    EXPECT_EQ(held(), "2.3");
    await(db->markResult("a", OutboxStatus::duplicate));
    EXPECT_EQ(held(), "0.2");
}

// The second result names no error, invoice or conflicts: the error goes, the other two stay.
// Attempts end at 1 because that result asks not to be counted. A result for an unknown client id
// passes without a failure.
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

// The statuses double as client ids, and the sales are a second apart. After the seven days
// "duplicate" is a week and one second old and goes, while "synced" is a week old to the second
// and stays. The two unsent ones are older still but must never be purged.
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
    // RAISE(FAIL) stops the statement but does not undo the transaction, so whatever was already
    // written for the sale vanishes only if the database code rolls it back itself.
    execute("CREATE TRIGGER full BEFORE INSERT ON OutboxStock BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(failureOf(sales->save(paid("a"))).message, databaseText);
    execute("DROP TRIGGER full");
    // The second failure hits a connection that can read but not write, so the save fails without
    // the trigger.
    execute("PRAGMA query_only = ON");
    EXPECT_EQ(failureOf(sales->save(paid("a"))).message, databaseText);
    execute("PRAGMA query_only = OFF");

    EXPECT_EQ(ids(), QStringList());
    EXPECT_EQ(await(catalog->available(store))["variation-1"], 48);
    // Had either failed save used up a number, this sale would not end in 000001.
    EXPECT_TRUE(sell("a").offlineNo.endsWith("-000001"));
}

TEST_F(OfflineDbTest, NoOtherProgramCanShortenWhatTheFileNeedsUnderIt)
{
    await(enqueue("a"));
    // With a log in use, SQLite normally shares the log's index through this file. Its absence
    // shows that the index is kept elsewhere.
    const QString index = folder.filePath("offline.db-shm");
    EXPECT_FALSE(QFile::exists(index));
    // Were the log's index mapped from that file, the next write would end the program with a bus error.
    QFile(index).resize(0);
    await(enqueue("b"));
    EXPECT_EQ(ids(), (QStringList{"b", "a"}));
}

TEST_F(OfflineDbTest, TheLockRefusesForUnsentSalesAndForAFileThatCannotBeRead)
{
    // No database has been registered with the locator yet, and that counts as nothing unsent, not
    // as an error.
    EXPECT_EQ(await(OfflineLock::unsent()), 0);
    put<OfflineDb>(db);
    await(enqueue("a"));
    await(enqueue("b"));
    await(db->markResult("b", OutboxStatus::failed));
    // One sale is pending and one has failed; both hold back the action named in the second
    // argument.
    EXPECT_EQ(
        OfflineLock::message(await(OfflineLock::unsent()), "keluar"),
        "Masih ada 2 transaksi offline yang belum tersinkron. Sinkronkan dulu, atau ekspor cadangan antrean, sebelum keluar.");

    // Its folder cannot be made.
    const QTemporaryDir other;
    // An ordinary file stands where the database's folder should be, so opening must fail.
    QFile occupied(other.filePath("offline.db"));
    ASSERT_TRUE(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    reopen(occupied.fileName());
    // The lock finds the database through the locator, so the readable one has to be replaced
    // there as well.
    Locator::clear();
    put<OfflineDb>(db);
    EXPECT_EQ(failureOf(enqueue("c")).message, databaseText);
    EXPECT_EQ(OfflineLock::message(await(OfflineLock::unsent()), "keluar"),
              "Antrean transaksi offline tidak bisa dibaca. keluar ditunda agar tidak ada penjualan yang hilang.");
}

// Each kind of damage is applied to the same set: two unsent sales, one settled, a customer, two
// holds and an open-order warning. What can be read must all be carried over, and what cannot must
// still leave a usable new file and a truthful warning.
TEST_F(OfflineDbTest, ADamagedFileIsSetAsideAndWhatCanBeReadOfItCarriedOver)
{
    struct Damage {
        const char* name;
        std::function<void(QFile&)> spoil;
        bool readable;
    };
    const std::vector<Damage> damages = {
        {"emptied", [](QFile& file) { file.write(QByteArray(int(file.size()), '\0')); }, false},
        {"cut in half", [](QFile& file) { file.resize(file.size() / 2); }, true},
        {"random bytes inside",
         [](QFile& file) {
             // The fixed seed makes the same noise on each run. The noise is a quarter of the file
             // long and starts at its middle, so in a file of 400 kB the bytes from 200 kB to 300
             // kB are overwritten. `fillRange` counts 32-bit words, hence the division by 4.
             QRandomGenerator noise(15);
             QByteArray bytes(int(file.size() / 4), '\0');
             noise.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
             file.seek(file.size() / 2);
             file.write(bytes);
         },
         true},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const QTemporaryDir place;
        reopen(place.path());
        await(enqueue("a", {{"v", 2}}));
        await(enqueue("b"));
        await(enqueue("settled"));
        await(db->markResult("b", OutboxStatus::failed));
        await(db->markResult("settled", OutboxStatus::synced));
        await(
            db->upsertCatalog(store, CatalogKind::offlineCustomer, {{.id = "bu-ani", .value = R"({"id": "bu-ani"})"}}));
        const QDateTime heldAt = Clock::now().addSecs(-600);
        await(db->keepHold({.clientId = "b",
                            .storeId = store,
                            .key = "mob-h",
                            .body = {{"hold_transaction", true}},
                            .heldAt = heldAt,
                            .total = "31080"}));
        await(db->keepHold({.clientId = "settled", .storeId = store, .key = "mob-g"}));
        // This turns the settled sale's hold into a warning, so only the hold of "b" is expected
        // among the unsettled ones later.
        await(db->leaveOrderOpen("settled", "3", "Pesanan mungkin masih terbuka."));
        pad();
        const QString code = await(db->deviceCode());
        db = nullptr;
        idle();
        spoil(place.filePath("offline.db"), damage.spoil);
        const qint64 size = QFileInfo(place.filePath("offline.db")).size();

        reopen(place.path());
        // Awaited before the folder is looked at, since the repair is done by the time this call
        // answers.
        EXPECT_EQ(await(db->unsentCount()), damage.readable ? 2 : 0);
        // The name carries the time of the test clock, which does not move here, so it can be
        // worked out exactly.
        ASSERT_EQ(setAside(place.path()),
                  QStringList{"offline-rusak-" + Clock::now().toString("yyyyMMdd-HHmmss") + ".db"});
        const QString aside = place.filePath(setAside(place.path()).front());
        EXPECT_EQ(QFileInfo(aside).size(), size);
        const auto warnings = await(db->conflicts());
        // The notice of the damage is the newest and comes first. The open-order warning exists
        // only if it could be read from the old file.
        ASSERT_EQ(warnings.size(), damage.readable ? 2 : 1);
        if (damage.readable) {
            // The order that a sold cart's hold may have left open is told of still, as it was.
            EXPECT_EQ(warnings[1].kind, ConflictEntry::openOrder);
            EXPECT_EQ(warnings[1].clientId, "settled");
            EXPECT_EQ(warnings[1].offlineNo, "3");
            EXPECT_EQ(warnings[1].message, "Pesanan mungkin masih terbuka.");
            EXPECT_FALSE(warnings[1].seen);
        }
        EXPECT_EQ(warnings.front().message,
                  notice(aside, damage.readable ? "2 transaksi yang belum terkirim sudah dipindahkan ke file baru"
                                                : "tidak ada transaksi belum terkirim yang terbaca darinya"));
        // The downloaded catalogue is not carried over, as the service can supply it again. The
        // customer stored under `offlineCustomer` is, as checked below.
        EXPECT_TRUE(await(db->catalog(store, CatalogKind::variation)).empty());
        if (damage.readable) {
            EXPECT_EQ(ids(), (QStringList{"settled", "b", "a"}));
            EXPECT_EQ(await(db->outboxRow("b"))->status, OutboxStatus::failed);
            // 2 from "a" and the default 1 from "b"; the settled sale holds nothing.
            EXPECT_EQ(await(db->unsentStock(store))["v"], 3);
            EXPECT_TRUE(await(db->catalogById(store, CatalogKind::offlineCustomer, "bu-ani")));
            EXPECT_EQ(await(db->deviceCode()), code);
            const auto holds = await(db->unsettledHolds());
            ASSERT_EQ(holds.size(), 1u);
            EXPECT_EQ(holds[0].clientId, "b");
            EXPECT_EQ(holds[0].key, "mob-h");
            EXPECT_EQ(holds[0].heldAt, heldAt);
            EXPECT_EQ(holds[0].total, "31080");
            // Numbering goes on after the three carried sales, because the device code is the same
            // and a number must not be given twice.
            EXPECT_EQ(await(enqueue("c")).offlineNo, "4");
        } else {
            // With nothing readable the count starts at 1 again, which needs a new device code so
            // that the numbers do not meet the old ones.
            EXPECT_NE(await(db->deviceCode()), code);
            EXPECT_EQ(await(enqueue("c")).offlineNo, "1");
        }

        // The new file is sound, and is not set aside again.
        reopen(place.path());
        EXPECT_EQ(await(db->unsentCount()), damage.readable ? 3 : 1);
        EXPECT_EQ(setAside(place.path()).size(), 1);
    }
}

TEST_F(OfflineDbTest, ACarriedSaleIsSentOnceUnderItsOwnNumber)
{
    const QTemporaryDir place;
    restart(place.path());
    download();
    const OutboxRow sold = sell("kept");
    pad();
    // Moving the services to another folder closes this file. The check that its log is gone
    // confirms that the sale now lies in the main file and that halving will act on all of it.
    restart(folder.path());
    EXPECT_FALSE(QFile::exists(place.filePath("offline.db-wal")));
    spoil(place.filePath("offline.db"), [](QFile& file) { file.resize(file.size() / 2); });

    restart(place.path());
    EXPECT_EQ(await(db->outboxRow("kept"))->offlineNo, sold.offlineNo);
    EXPECT_EQ(await(worker->runSync()), 1);
    // A second run must find nothing left to send; the ledger and the request count below confirm
    // that the sale went out once.
    EXPECT_EQ(await(worker->runSync()), 0);
    EXPECT_EQ(await(db->outboxRow("kept"))->status, OutboxStatus::synced);
    EXPECT_EQ(remote().ledger.sales.size(), 1);
    const auto sent = service.requests("/transactions/sync");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().json()["transactions"][0]["offline_no"], sold.offlineNo.toStdString());
}

TEST_F(OfflineDbTest, SalesThatARefusedSyncLeftUnsentAreCarriedPastTheDamagedIndexesOfTheirTable)
{
    // A refused sync rewrites the sales' entries in their indexes, and a spoiling that reaches those pages must not
    // hide sales whose own rows are whole.
    for (const bool retryable : {false, true}) {
        SCOPED_TRACE(retryable ? "refused for now" : "refused");
        const QTemporaryDir place;
        restart(place.path());
        download();
        for (const QString id : {"first", "second", "third"})
            sell(id);
        // Both rounds use the same client ids, so the ledger must be emptied of the first round's
        // sales for the count of 3 at the end to speak of this round.
        remote().ledger.sales.clear();
        service.shop().refusals = {.every = 2, .batches = -1, .retryable = retryable};
        await(worker->runSync());
        const QStringList unsent = ids({.statuses = QStringList{OutboxStatus::pending, OutboxStatus::failed}});
        ASSERT_FALSE(unsent.isEmpty());
        restart(folder.path());
        std::vector<qint64> indexPages;
        qint64 pageSize = 0;
        {
            // The block ends before the pages are overwritten, so that this connection is closed
            // by then.
            Sql sql(place.filePath("offline.db"), {});
            pageSize = sql.query("PRAGMA page_size").at(0).at(0).integer();
            for (const SqlRow& index :
                 sql.query("SELECT rootpage FROM sqlite_master WHERE tbl_name = 'Outbox' AND type = 'index'"))
                indexPages.push_back(index["rootpage"].integer());
        }
        for (const qint64 page : indexPages)
            spoil(place.filePath("offline.db"), [&](QFile& file) {
                // SQLite counts pages from 1, so with pages of 4096 bytes page 5 starts at byte
                // 16384. Overwriting an index's root page makes all its entries unreachable, while
                // the table's own rows stay whole.
                file.seek((page - 1) * pageSize);
                file.write(QByteArray(int(pageSize), '\x5a'));
            });

        service.shop().refusals = {};
        restart(place.path());
        EXPECT_EQ(ids({.statuses = QStringList{OutboxStatus::pending, OutboxStatus::failed}}), unsent);
        ASSERT_EQ(setAside(place.path()).size(), 1);
        // The service's reason for a refusal is still the cashier's to read.
        const auto warnings = await(db->conflicts());
        // A refusal for now leaves no warning of this kind, a final one leaves one for each unsent
        // sale.
        EXPECT_EQ(std::ranges::count(warnings, QString("failed"), &ConflictEntry::kind), retryable ? 0 : unsent.size());
        await(worker->retryFailed());
        EXPECT_EQ(await(db->unsentCount()), 0);
        EXPECT_EQ(remote().ledger.sales.size(), 3);
    }
}

TEST_F(OfflineDbTest, AStartFinishesARepairThatWasCutShortFromTheFileThatHoldsTheSales)
{
    // One repair run to its end leaves every file that a cut could leave; each case puts them as the cut would.
    const QString current = "offline.db";
    const QString fresh = "offline-baru.db";
    const QTemporaryDir repaired;
    reopen(repaired.path());
    await(enqueue("a", {{"v", 2}}));
    await(enqueue("b"));
    await(db->markResult("b", OutboxStatus::failed));
    pad();
    db = nullptr;
    idle();
    spoil(repaired.filePath(current), cutInHalf);
    reopen(repaired.path());
    // Awaiting the count lets the repair finish. Only then is the folder closed and used as the
    // pattern for the cases.
    ASSERT_EQ(await(db->unsentCount()), 2);
    db = nullptr;
    idle();
    ASSERT_EQ(setAside(repaired.path()).size(), 1);
    const QString damaged = setAside(repaired.path()).front();
    const QByteArray whole = bytesOf(repaired.filePath(current));

    // Files that an older start made in the place of the new one.
    const QTemporaryDir other;
    reopen(other.path());
    await(db->unsentCount());
    db = nullptr;
    idle();
    const QByteArray empty = bytesOf(QDir(other.path()).filePath(current));
    reopen(other.path());
    // Enqueued directly and not through the helper, since this sale needs a number with a device
    // code of its own, as one made by another start would have.
    await(db->enqueue(
        [this](qint64) {
            return OutboxRow{.clientId = "c",
                             .storeId = store,
                             .offlineNo = "OFF-BARU22-000001",
                             .total = "1",
                             .soldAt = Clock::now(),
                             .createdAt = Clock::now()};
        },
        {{"v", 4}}));
    db = nullptr;
    idle();
    const QByteArray soldInto = bytesOf(QDir(other.path()).filePath(current));

    // `leave` turns a copy of the finished folder back into the state of one cut. The numbers are
    // what a later start must arrive at.
    struct Cut {
        const char* name;
        std::function<void(const QDir&)> leave;
        int unsent;
        int stock;
        /// The files set aside in the end, none of which is ever deleted.
        int asides;
    };
    // QFile::rename does not replace an existing file, so a case must clear or move away the
    // target name before using it.
    const auto rename = [](const QDir& place, const QString& from, const QString& to) {
        ASSERT_TRUE(QFile::rename(place.filePath(from), place.filePath(to)));
    };
    const std::vector<Cut> cuts = {
        {"while the new file was written",
         [&](const QDir& place) {
             ASSERT_TRUE(QFile::remove(place.filePath(current)));
             rename(place, damaged, current);
             // The new file is only half there, so the start cannot use it and has to repair the
             // damaged file again.
             write(place.filePath(fresh), whole.left(whole.size() / 2));
         },
         2, 3, 1},
        {"before the damaged file was set aside",
         [&](const QDir& place) {
             rename(place, current, fresh);
             rename(place, damaged, current);
         },
         2, 3, 1},
        {"after the damaged file was set aside", [&](const QDir& place) { rename(place, current, fresh); }, 2, 3, 1},
        {"after the damaged file was set aside, before its log",
         [&](const QDir& place) {
             rename(place, current, fresh);
             // The content is no real log. It only has to turn up unchanged beside the damaged
             // file, which the last check of the loop looks at.
             write(place.filePath(current + "-wal"), "the damaged file's log");
         },
         2, 3, 1},
        {"after the new file took its place", [](const QDir&) {}, 2, 3, 1},
        {"while the new file was being copied into its place",
         [&](const QDir& place) {
             // The whole copy lies under the new file's name and the half one in its place. The
             // half one is set aside as well, which makes two.
             rename(place, current, fresh);
             write(place.filePath(current), whole.left(whole.size() / 2));
         },
         2, 3, 2},
        {"beside an empty file that a start made in its place",
         [&](const QDir& place) {
             rename(place, current, fresh);
             write(place.filePath(current), empty);
         },
         2, 3, 2},
        {"beside a file that a start made in its place and sold into",
         [&](const QDir& place) {
             // Both files hold sales, and neither set may be lost: 2 unsent and 1 more make 3, and
             // their stock of 3 and 4 makes 7.
             rename(place, current, fresh);
             write(place.filePath(current), soldInto);
         },
         3, 7, 2},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const QTemporaryDir place;
        copyFiles(repaired.path(), place.path());
        cut.leave(QDir(place.path()));

        // The first start finishes the repair. The second must find nothing to do, so the same
        // counts have to hold again.
        for (int start = 0; start < 2; ++start) {
            reopen(place.path());
            EXPECT_EQ(await(db->unsentCount()), cut.unsent);
            EXPECT_EQ(await(db->outboxRow("b")).value_or(OutboxRow()).status, OutboxStatus::failed);
            EXPECT_EQ(await(db->unsentStock(store))["v"], cut.stock);
            EXPECT_EQ(QDir(place.path()).entryList({"offline-rusak-*.db"}).size(), cut.asides);
            EXPECT_EQ(QDir(place.path()).entryList({"offline-baru*"}), QStringList());
        }
        if (QString(cut.name).endsWith("before its log"))
            EXPECT_EQ(bytesOf(place.filePath(damaged + "-wal")), "the damaged file's log");
    }
}

TEST_F(OfflineDbTest, ASaleInANewFileThatHadNotTakenItsPlaceStillReachesTheService)
{
    const QTemporaryDir place;
    restart(place.path());
    download();
    const OutboxRow sold = sell("kept");
    // Closes the file before it is renamed. What remains is a folder with a new file and no
    // current one, and the start must adopt it with the sale's number unchanged.
    restart(folder.path());
    ASSERT_TRUE(QFile::rename(place.filePath("offline.db"), place.filePath("offline-baru.db")));

    restart(place.path());
    EXPECT_EQ(await(worker->runSync()), 1);
    const auto sent = service.requests("/transactions/sync");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().json()["transactions"][0]["offline_no"], sold.offlineNo.toStdString());
}

TEST_F(OfflineDbTest, ADamagedFileIsReadWithoutAWriteAndSetAsideWithItsLog)
{
    const QTemporaryDir cut;
    cutOffWithALog(cut.path());
    // The bytes are taken before the opening, to show later that reading the damaged file changed
    // neither it nor its log.
    const QByteArray file = bytesOf(cut.filePath("offline.db"));
    const QByteArray log = bytesOf(cut.filePath("offline.db-wal"));

    reopen(cut.path());
    EXPECT_EQ(ids(), (QStringList{"late", "a"}));
    const QStringList aside = setAside(cut.path());
    // The file and its log are both set aside. The list is sorted by name, so the one without the
    // suffix comes first.
    ASSERT_EQ(aside.size(), 2);
    EXPECT_TRUE(bytesOf(cut.filePath(aside[0])) == file);
    EXPECT_EQ(aside[1], aside[0] + "-wal");
    EXPECT_TRUE(bytesOf(cut.filePath(aside[1])) == log);
}

TEST_F(OfflineDbTest, ARepairThatCannotWriteTheNewFileFailsAndLeavesTheDamagedOneInPlace)
{
    const QTemporaryDir place;
    cutOffWithALog(place.path());
    const QByteArray file = bytesOf(place.filePath("offline.db"));
    const QByteArray log = bytesOf(place.filePath("offline.db-wal"));
    {
        // Room for the index of the damaged file's log, not for the new file's log.
        const FullDisk full(40 * 1024);
        reopen(place.path());
        EXPECT_EQ(failureOf(db->unsentCount()).message, databaseText);
        // Closed within the block, so that the closing also runs under the limit and cannot finish
        // what the repair could not.
        db = nullptr;
        idle();
    }
    EXPECT_TRUE(bytesOf(place.filePath("offline.db")) == file);
    EXPECT_TRUE(bytesOf(place.filePath("offline.db-wal")) == log);
    EXPECT_EQ(setAside(place.path()), QStringList());
    // The unfinished new file stays behind. The next start, without the limit, must not take it
    // for a finished one, and must leave no trace of it.
    EXPECT_TRUE(QFile::exists(place.filePath("offline-baru.db")));

    reopen(place.path());
    EXPECT_EQ(ids(), (QStringList{"late", "a"}));
    EXPECT_EQ(setAside(place.path()).size(), 2);
    EXPECT_EQ(QDir(place.path()).entryList({"offline-baru*"}), QStringList());
}

TEST_F(OfflineDbTest, OfASaleThatADamagedFileHoldsTwiceItsUnsentCopyIsKept)
{
    const QTemporaryDir source;
    reopen(source.path());
    await(enqueue("twice"));
    await(enqueue("once"));
    db = nullptr;
    idle();
    for (const bool sentFirst : {true, false}) {
        SCOPED_TRACE(sentFirst ? "the sent copy first" : "the unsent copy first");
        const QTemporaryDir place;
        {
            // Its tables let a client id in twice, as a damaged file may show one.
            Sql sql(place.filePath("offline.db"), {});
            sql.execute("ATTACH ? AS old", {source.filePath("offline.db")});
            // CREATE TABLE AS copies the columns but no keys, unique rules or indexes, so the same
            // client id can go in twice. WHERE 0 keeps the tables empty for now.
            for (const std::string table : {"Outbox", "OutboxStock", "Kv"})
                sql.execute("CREATE TABLE " + table + " AS SELECT * FROM old." + table + " WHERE 0");
            for (int copy = 0; copy < 2; ++copy)
                sql.execute("INSERT INTO Outbox SELECT * FROM old.Outbox WHERE client_id = 'twice'");
            // In a fresh table the two copies have rowids 1 and 2, so this chooses whether the
            // sent copy is met first or second.
            sql.execute("UPDATE Outbox SET status = 'synced' WHERE rowid = ?", {sentFirst ? 1 : 2});
            sql.execute("INSERT INTO Outbox SELECT * FROM old.Outbox WHERE client_id = 'once'");
            sql.execute("INSERT INTO OutboxStock SELECT * FROM old.OutboxStock");
            sql.execute("INSERT INTO Kv SELECT * FROM old.Kv");
            sql.execute("CREATE TABLE Pad(x)");
            // Written last, these 200 kB lie behind the copied rows, and halving the file takes
            // only padding.
            for (int i = 0; i < 100; ++i)
                sql.execute("INSERT INTO Pad VALUES (?)", {QString(2000, 'x')});
            sql.setVersion(1);
        }
        spoil(place.filePath("offline.db"), cutInHalf);

        reopen(place.path());
        // "twice" counts once and "once" counts once. Its stock was copied a single time, so the
        // held amount is 2 as well, and the unsent copy must win in whichever order the two are
        // read.
        EXPECT_EQ(await(db->unsentCount()), 2);
        EXPECT_EQ(await(db->outboxRow("twice")).value_or(OutboxRow()).status, OutboxStatus::pending);
        EXPECT_EQ(await(db->unsentStock(store))["v"], 2);
        const auto warnings = await(db->conflicts());
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings.front().message,
                  notice(place.filePath(setAside(place.path()).value(0)),
                         "2 transaksi yang belum terkirim sudah dipindahkan ke file baru")
                      + " Ada 1 salinan ganda transaksi yang tidak ikut dipindahkan, karena transaksinya sudah ada di "
                        "file baru.");
    }
}

} // namespace
} // namespace dg::test
