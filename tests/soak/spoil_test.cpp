/*
 * Damages a database of sales in five ways and checks what can still be read from it. `sell`
 * builds the outbox and leaves it open, and the test copies the file and its log while they are in
 * that state. The unsent sales are listed before and after `spoil`, and the second list has to lie
 * within the first.
 */
#include "bench/soak/spoil.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <string>

namespace dg::soak {
namespace {

void run(sqlite3* db, const std::string& statement)
{
    ASSERT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
}

/// An outbox of 200 sales, the even ones sent, whose last 20 lie in the log, as a kill leaves them.
sqlite3* sell(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    run(db, "PRAGMA journal_mode = WAL");
    // Turns off automatic checkpoints, so that the one asked for after sale 180 is the only one
    // before closing. Sales 181 to 200 then exist in the log alone.
    run(db, "PRAGMA wal_autocheckpoint = 0");
    run(db, "CREATE TABLE Outbox(client_id TEXT PRIMARY KEY, status TEXT NOT NULL, payload TEXT NOT NULL)");
    for (int sale = 1; sale <= 200; ++sale) {
        // Odd numbers are pending, which makes 100 of the 200 unsent. Each payload is 1200
        // characters long, so the sales spread over many pages and damage can hit some and miss
        // others.
        run(db, "INSERT INTO Outbox VALUES ('sale-" + std::to_string(sale) + "', '" + (sale % 2 ? "pending" : "synced")
                    + "', hex(randomblob(600)))");
        if (sale == 180)
            run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // Returned open on purpose: closing the last connection would move the log into the file and
    // delete it. The caller copies both first and closes afterwards.
    return db;
}

bool isWhole(const std::string& path)
{
    sqlite3* db = nullptr;
    bool whole = false;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        whole = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK
                && sqlite3_step(check) == SQLITE_ROW
                && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return whole;
}

TEST(Spoil, DamagesTheFileInEachWayAndTellsWhichUnsentSalesCanStillBeRead)
{
    struct Case {
        const char* how;
        bool keepsTheLog;
        /// Where it is known: whether none of the unsent sales can be read any more, or some but not all.
        std::optional<bool> allLost;
    };
    for (const Case& test : {Case{"half", false, false}, Case{"zero", false, true}, Case{"pages", false, {}},
                             Case{"header", false, true}, Case{"log", true, {}}}) {
        const QTemporaryDir folder;
        const std::string scratch = folder.filePath("scratch").toStdString();
        // The file and its log as a kill leaves them: copied while the writer holds them.
        const std::string written = folder.filePath("written.db").toStdString();
        const std::string file = folder.filePath("offline.db").toStdString();
        sqlite3* db = sell(written);
        std::filesystem::copy_file(written, file);
        std::filesystem::copy_file(written + "-wal", file + "-wal");
        sqlite3_close(db);

        const auto unsent = unsentSales(file, scratch);
        EXPECT_EQ(unsent.size(), 100u) << test.how;
        // Sale 199 lies in the log, so finding it shows that the log was read as well. The search
        // relies on the list being sorted as text.
        EXPECT_TRUE(std::ranges::binary_search(unsent, std::string("sale-199"))) << test.how;
        EXPECT_TRUE(std::filesystem::exists(file + "-wal")) << test.how;

        EXPECT_TRUE(spoil(file, test.how, scratch, 7)) << test.how;
        EXPECT_EQ(std::filesystem::exists(file + "-wal"), test.keepsTheLog) << test.how;
        EXPECT_FALSE(std::filesystem::exists(scratch)) << test.how;
        // The check runs on a copy, because opening and closing the file itself could fold in its
        // log, and `unsentSales` below has to meet the state that `spoil` left.
        const std::string check = folder.filePath("check.db").toStdString();
        std::filesystem::copy_file(file, check);
        if (test.keepsTheLog)
            std::filesystem::copy_file(file + "-wal", check + "-wal");
        EXPECT_FALSE(isWhole(check)) << test.how;

        const auto readable = unsentSales(file, scratch);
        // Both lists have to be sorted for this. It fails if reading a damaged file yields a sale
        // that was not there before.
        EXPECT_TRUE(std::ranges::includes(unsent, readable)) << test.how;
        // An empty `allLost` equals neither true nor false, so "pages" and "log" skip both checks.
        // For "half", between 1 and 99 of the 100 sales have to remain.
        if (test.allLost == true)
            EXPECT_TRUE(readable.empty()) << test.how;
        if (test.allLost == false)
            EXPECT_TRUE(!readable.empty() && readable.size() < unsent.size()) << readable.size() << ' ' << test.how;
    }
}

} // namespace
} // namespace dg::soak
