/*
 * Checks the model of power cuts against SQLite and against plain renames. A forked child works in
 * a recorded folder and dies by a kill, `cutPower` then changes the files by a seed, and the
 * parent reads what is left. What was synced has to come through with every seed tried, while
 * unsynced work has to show more than one outcome across the seeds. A model that loses too much
 * fails the first demand, one that loses nothing the second.
 */
#include "bench/soak/power_cut.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>

namespace dg::soak {
namespace {

// The order of the members matters: `root` is built first because the other two take their paths
// from it. The undo folder lies beside the recorded one, not inside it.
struct Folders {
    QTemporaryDir root;
    std::string files = root.filePath("files").toStdString();
    std::string undo = root.filePath("undo").toStdString();

    Folders()
    {
        QDir().mkpath(QString::fromStdString(files));
        QDir().mkpath(QString::fromStdString(undo));
    }
    std::string file(const char* name) const { return files + '/' + name; }
};

/// Runs `work` in a process that the model records and that dies of a kill once it is done, then cuts.
void liveAndCut(const Folders& folders, std::uint64_t seed, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    // The child ends in the kill and does not return. So no destructor runs in it: SQLite does not
    // close its database and tidy up the log, and the child's copy of the `QTemporaryDir` does not
    // delete the folder that the parent still needs.
    if (child == 0) {
        // Recording begins before the work, so that files the work creates are recorded from their
        // first write.
        recordForPowerCuts(folders.files, folders.undo);
        work();
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    cutPower(folders.files, folders.undo, seed);
}

void run(sqlite3* db, const std::string& statement)
{
    // Aborts instead of using an assertion, because this runs in the forked child, whose test
    // results do not reach the parent.
    if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

/// Commits 40 rows, then writes 300 more, each a block and more: synced, or with `synchronous` OFF not.
void sell(const std::string& path, bool syncLast)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    run(db, "PRAGMA journal_mode = WAL");
    run(db, "PRAGMA synchronous = FULL");
    // A commit that leaves 100 pages or more in the log copies them into the database file, so the
    // work writes to that file as well as to the log.
    run(db, "PRAGMA wal_autocheckpoint = 100");
    // 50 pages cannot hold the 300 rows of the last transaction, each of them larger than a page
    // of the default size. SQLite therefore writes uncommitted pages to the log early.
    run(db, "PRAGMA cache_size = 50");
    run(db, "CREATE TABLE Sale(id INTEGER PRIMARY KEY, body BLOB)");
    for (int id = 1; id <= 40; ++id)
        run(db, "INSERT INTO Sale VALUES (" + std::to_string(id) + ", randomblob(5000))");
    // Has to come before BEGIN, as SQLite refuses to change this setting inside a transaction.
    if (!syncLast)
        run(db, "PRAGMA synchronous = OFF");
    run(db, "BEGIN");
    for (int id = 41; id <= 340; ++id) {
        run(db, "INSERT INTO Sale VALUES (" + std::to_string(id) + ", randomblob(5000))");
        // Unsynced, the rows are committed in batches at 60, 90 and so on up to 330, leaving 331
        // to 340 open. Synced, nothing after row 40 is committed, so 40 is the one right count
        // there.
        if (id % 30 == 0 && !syncLast)
            run(db, "COMMIT; BEGIN");
    }
    // Dies inside the last transaction, whose pages have spilled into the log.
}

/// The rows that the file holds, or none where it is damaged.
std::optional<int> rowsAfterTheCut(const std::string& path)
{
    sqlite3* db = nullptr;
    std::optional<int> rows;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        // Opening succeeds on many damaged files, since SQLite reads the content later. The check
        // comes before the count because a torn file may still give a plausible number.
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        const bool whole = check && sqlite3_step(check) == SQLITE_ROW
                           && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        // Stays null where the file is not whole, which `sqlite3_finalize` accepts. A whole file
        // without the table also ends as none, since the count cannot be prepared.
        sqlite3_stmt* count = nullptr;
        if (whole && sqlite3_prepare_v2(db, "SELECT count(*) FROM Sale", -1, &count, nullptr) == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
    }
    // SQLite hands out a handle even when opening fails, so it is closed on either path.
    sqlite3_close(db);
    return rows;
}

TEST(PowerCut, KeepsWhatWasSyncedAndDropsOrTearsTheRest)
{
    // What SQLite synced stays through every cut; what it did not sync is lost or damaged by some of them.
    std::set<std::optional<int>> unsynced;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        for (const bool synced : {true, false}) {
            const Folders folders;
            liveAndCut(folders, seed, [&] { sell(folders.file("offline.db"), synced); });
            const auto rows = rowsAfterTheCut(folders.file("offline.db"));
            if (synced)
                EXPECT_EQ(rows, 40) << "seed " << seed;
            else
                unsynced.insert(rows);
        }
    }
    // A damaged file goes into the set as an empty value and counts as one outcome. A single
    // outcome over all 12 seeds would mean that the seed makes no difference to unsynced work.
    EXPECT_GT(unsynced.size(), 1u);
}

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

void writeFile(const std::string& path, const char* text)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::write(descriptor, text, std::strlen(text));
    ::fsync(descriptor);
    ::close(descriptor);
}

std::string textOf(const std::string& path)
{
    // Reads at most 63 bytes; the zeroed rest ends the string. The texts written here have three
    // letters.
    char buffer[64] = {};
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    ::read(descriptor, buffer, sizeof(buffer) - 1);
    ::close(descriptor);
    return buffer;
}

TEST(PowerCut, UndoesALaterPartOfTheNamesChangedSinceTheFolderWasSynced)
{
    // As a repair does: the old file aside, the new one in its place. A cut keeps the first steps only.
    std::set<std::string> outcomes;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        for (const bool syncFolder : {false, true}) {
            const Folders folders;
            // Both files are written and synced by the parent before the recording starts, so they
            // belong to the state that a cut goes back to and not to what it may undo.
            writeFile(folders.file("offline.db"), "old");
            writeFile(folders.file("offline-baru.db"), "new");
            liveAndCut(folders, seed, [&] {
                std::rename(folders.file("offline.db").c_str(), folders.file("offline-rusak.db").c_str());
                std::rename(folders.file("offline-baru.db").c_str(), folders.file("offline.db").c_str());
                ::unlink(folders.file("offline-rusak.db").c_str());
                // Syncing the folder itself is what makes the changed names last. The descriptor
                // stays open until the kill closes it.
                if (syncFolder) {
                    const int folder = ::open(folders.files.c_str(), O_RDONLY | O_DIRECTORY);
                    ::fsync(folder);
                }
            });
            std::string outcome;
            // The names are taken in a fixed order, each entry ending in a space, so that equal
            // states give equal strings. The expected strings carry that last space too.
            for (const char* name : {"offline.db", "offline-baru.db", "offline-rusak.db"})
                outcome += exists(folders.file(name)) ? std::string(name) + '=' + textOf(folders.file(name)) + ' ' : "";
            if (syncFolder)
                EXPECT_EQ(outcome, "offline.db=new ");
            else
                outcomes.insert(outcome);
        }
    }
    // In order: all three steps undone, the last two undone, the unlink alone undone, nothing
    // undone. A later step kept without an earlier one would give a string outside this set.
    const std::set<std::string> possible = {"offline.db=old offline-baru.db=new ",
                                            "offline-baru.db=new offline-rusak.db=old ",
                                            "offline.db=new offline-rusak.db=old ", "offline.db=new "};
    // Equality asks for both directions: no state outside the list, and each listed state reached
    // by at least one of the 16 seeds.
    EXPECT_EQ(outcomes, possible);
}

TEST(PowerCut, UndoesASecondNameAsItDoesANewFile)
{
    // A rename where the file system has no rename that refuses to replace: a second name, then the first one goes.
    std::set<std::string> outcomes;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        for (const bool syncFolder : {false, true}) {
            const Folders folders;
            writeFile(folders.file("offline-baru.db"), "new");
            liveAndCut(folders, seed, [&] {
                ::link(folders.file("offline-baru.db").c_str(), folders.file("offline.db").c_str());
                ::unlink(folders.file("offline-baru.db").c_str());
                if (syncFolder) {
                    const int folder = ::open(folders.files.c_str(), O_RDONLY | O_DIRECTORY);
                    ::fsync(folder);
                }
            });
            std::string outcome;
            for (const char* name : {"offline.db", "offline-baru.db"})
                outcome += exists(folders.file(name)) ? std::string(name) + '=' + textOf(folders.file(name)) + ' ' : "";
            if (syncFolder)
                EXPECT_EQ(outcome, "offline.db=new ");
            else
                outcomes.insert(outcome);
        }
    }
    // With both steps undone the old name is alone; with the unlink undone both names lead to the
    // same content; with nothing undone the new name is alone.
    const std::set<std::string> possible = {"offline-baru.db=new ", "offline.db=new offline-baru.db=new ",
                                            "offline.db=new "};
    EXPECT_EQ(outcomes, possible);
}

} // namespace
} // namespace dg::soak
