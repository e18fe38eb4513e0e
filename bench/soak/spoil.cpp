#include "bench/soak/spoil.h"

#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>

namespace dg::soak {
namespace {

namespace fs = std::filesystem;

constexpr const char* logSuffix = "-wal";

/// Copies the file and its log, if any, into `scratch`, and gives the copy's path.
std::string copyOf(const std::string& file, const std::string& scratch)
{
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string copy = scratch + '/' + fs::path(file).filename().string();
    fs::copy_file(file, copy);
    if (fs::exists(file + logSuffix))
        fs::copy_file(file + logSuffix, copy + logSuffix);
    return copy;
}

/// Runs `statement`, handing each row to `row`, and says whether it ran to its end.
template <class Row>
bool each(sqlite3* db, const char* statement, Row row)
{
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, statement, -1, &query, nullptr) != SQLITE_OK) {
        sqlite3_finalize(query);
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query)) == SQLITE_ROW)
        row(query);
    sqlite3_finalize(query);
    return step == SQLITE_DONE;
}

std::string textAt(sqlite3_stmt* query, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
    return text ? text : "";
}

/// Whether a connection that opens the copy, and so reads its log, finds it whole.
bool isWhole(const std::string& file, const std::string& scratch)
{
    const std::string copy = copyOf(file, scratch);
    sqlite3* db = nullptr;
    bool whole = false;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        whole =
            each(db, "PRAGMA integrity_check", [&](sqlite3_stmt* query) { whole = textAt(query, 0) == "ok"; }) && whole;
    sqlite3_close(db);
    fs::remove_all(scratch);
    return whole;
}

void writeAt(const std::string& file, std::int64_t offset, const std::string& bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY);
    const bool written =
        fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), offset) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!written)
        throw std::runtime_error("cannot spoil " + file);
}

std::string randomBytes(std::size_t size, std::mt19937_64& random)
{
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

/// Folds the log into the file, as the last connection to close does.
void foldLog(const std::string& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot fold the log of " + file);
    sqlite3_close(db);
    fs::remove(file + logSuffix);
    fs::remove(file + "-shm");
}

/// The first column of the rows that `statement` finds in a copy of `file`, which `wanted` takes by all of its columns,
/// read from the table's start and, where a damaged page stops that, from its end.
std::vector<std::string> readKeys(const std::string& file, const std::string& scratch, const std::string& statement,
                                  const std::function<bool(sqlite3_stmt*)>& wanted)
{
    std::set<std::string> found;
    if (fs::exists(file)) {
        const std::string copy = copyOf(file, scratch);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            // Otherwise a file that was cut short reads as damaged from its first page on.
            sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
            const auto take = [&](sqlite3_stmt* query) {
                if (wanted(query))
                    found.insert(textAt(query, 0));
            };
            // From both ends, so that one spoiled page hides only the rows that it holds, and those past it in one
            // direction.
            if (!each(db, (statement + " ORDER BY rowid").c_str(), take))
                each(db, (statement + " ORDER BY rowid DESC").c_str(), take);
        }
        sqlite3_close(db);
        fs::remove_all(scratch);
    }
    return {found.begin(), found.end()};
}

} // namespace

std::vector<std::string> unsentSales(const std::string& file, const std::string& scratch)
{
    return readKeys(file, scratch, "SELECT client_id, status FROM Outbox NOT INDEXED", [](sqlite3_stmt* query) {
        const std::string status = textAt(query, 1);
        return status == "pending" || status == "failed";
    });
}

std::vector<std::string> salesWithOpenOrders(const std::string& file, const std::string& scratch)
{
    const std::string prefix = "held_order:";
    std::vector<std::string> keys = readKeys(file, scratch, "SELECT key FROM Kv NOT INDEXED",
                                             [&](sqlite3_stmt* query) { return textAt(query, 0).starts_with(prefix); });
    for (std::string& key : keys)
        key.erase(0, prefix.size());
    const std::vector<std::string> notices =
        readKeys(file, scratch, "SELECT client_id, kind, seen FROM Conflict NOT INDEXED", [](sqlite3_stmt* query) {
            return textAt(query, 1) == "open_order" && sqlite3_column_int(query, 2) == 0;
        });
    keys.insert(keys.end(), notices.begin(), notices.end());
    std::ranges::sort(keys);
    const auto [from, to] = std::ranges::unique(keys);
    keys.erase(from, to);
    return keys;
}

bool spoil(const std::string& file, const std::string& how, const std::string& scratch, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    if (how != "log")
        foldLog(file);
    const auto size = std::int64_t(fs::file_size(file));
    if (how == "half") {
        fs::resize_file(file, std::uintmax_t(size / 2));
    } else if (how == "zero") {
        writeAt(file, 0, std::string(std::size_t(size), '\0'));
    } else if (how == "header") {
        writeAt(file, 0, randomBytes(100, random));
    } else if (how == "pages" || how == "log") {
        // The page size stands at the 16th byte of the header, big-endian, with 1 for 65,536.
        unsigned char header[18] = {};
        const int fd = ::open(file.c_str(), O_RDONLY);
        const bool read = fd >= 0 && ::pread(fd, header, sizeof(header), 0) == ssize_t(sizeof(header));
        if (fd >= 0)
            ::close(fd);
        const int stated = header[16] << 8 | header[17];
        const std::int64_t pageSize = !read ? 4096 : stated == 1 ? 65536 : stated;
        const std::int64_t pages = size / pageSize;
        if (pages < 3)
            return false;
        // Neither the first page, which says what the file is, nor the last. Where the log holds a newer copy of
        // a page, spoiling it changes nothing.
        for (int round = 0; round < 64; ++round) {
            writeAt(file, (1 + std::int64_t(random() % std::uint64_t(pages - 2))) * pageSize,
                    randomBytes(std::size_t(pageSize), random));
            if (!isWhole(file, scratch))
                return true;
        }
        return false;
    } else {
        throw std::runtime_error("no such spoiling: " + how);
    }
    return !isWhole(file, scratch);
}

} // namespace dg::soak
