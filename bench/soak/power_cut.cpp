#include "bench/soak/power_cut.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace dg::soak {
namespace {

constexpr sqlite3_int64 blockSize = 4096;
constexpr sqlite3_int64 never = std::numeric_limits<sqlite3_int64>::max();

/// What a file holds beyond what reached its disk: whole blocks as the program last wrote them, and its length.
/// Every connection to the file shares it, as they would share the system's cache.
struct Unsynced {
    std::mutex lock;
    int users = 0;
    sqlite3_int64 size = 0;
    /// The disk's bytes from here on are gone, should they be read before the next sync.
    sqlite3_int64 cutAt = never;
    std::map<sqlite3_int64, std::string> blocks;
};

std::mutex filesLock;
std::map<std::string, std::shared_ptr<Unsynced>> files;

sqlite3_vfs* disk = nullptr;

struct File {
    sqlite3_file base;
    sqlite3_file* real;
    std::string path;
    /// None for the files that need not outlive a cut.
    std::shared_ptr<Unsynced> unsynced;
};

File& fileOf(sqlite3_file* file)
{
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* realOf(sqlite3_file* file)
{
    return fileOf(file).real;
}

/// The disk's bytes of `[offset, offset + size)`, with nothing where the file has none.
int readDisk(File& file, Unsynced& state, char* into, sqlite3_int64 size, sqlite3_int64 offset)
{
    std::memset(into, 0, std::size_t(size));
    const sqlite3_int64 end = std::min(offset + size, state.cutAt);
    if (end <= offset)
        return SQLITE_OK;
    const int code = file.real->pMethods->xRead(file.real, into, int(end - offset), offset);
    return code == SQLITE_IOERR_SHORT_READ ? SQLITE_OK : code;
}

std::string& blockAt(File& file, Unsynced& state, sqlite3_int64 start, int& code)
{
    const auto found = state.blocks.find(start);
    if (found != state.blocks.end())
        return found->second;
    std::string block(std::size_t(blockSize), '\0');
    code = readDisk(file, state, block.data(), blockSize, start);
    // Past the end the file holds nothing, whatever the disk still has there.
    if (state.size < start + blockSize)
        std::memset(block.data() + std::max<sqlite3_int64>(state.size - start, 0), 0,
                    std::size_t(std::min(blockSize, start + blockSize - state.size)));
    return state.blocks.emplace(start, std::move(block)).first->second;
}

/// Puts what was written on the disk. Without `durably` it is only handed to the system, as at a closing.
int flush(File& file, Unsynced& state, bool durably)
{
    sqlite3_file* real = file.real;
    int code = SQLITE_OK;
    if (state.cutAt != never)
        code = real->pMethods->xTruncate(real, state.cutAt);
    for (auto at = state.blocks.begin(); code == SQLITE_OK && at != state.blocks.end(); ++at) {
        const sqlite3_int64 length = std::min(blockSize, state.size - at->first);
        if (length > 0)
            code = real->pMethods->xWrite(real, at->second.data(), int(length), at->first);
    }
    sqlite3_int64 onDisk = 0;
    if (code == SQLITE_OK)
        code = real->pMethods->xFileSize(real, &onDisk);
    if (code == SQLITE_OK && onDisk > state.size)
        code = real->pMethods->xTruncate(real, state.size);
    if (code == SQLITE_OK && durably)
        code = real->pMethods->xSync(real, SQLITE_SYNC_FULL);
    if (code == SQLITE_OK) {
        state.blocks.clear();
        state.cutAt = never;
    }
    return code;
}

int fileClose(sqlite3_file* handle)
{
    File& file = fileOf(handle);
    if (file.unsynced) {
        const std::scoped_lock guard(filesLock, file.unsynced->lock);
        // The system would write it back in time; only a cut loses it.
        flush(file, *file.unsynced, false);
        if (--file.unsynced->users == 0)
            files.erase(file.path);
    }
    const int code = file.real->pMethods->xClose(file.real);
    sqlite3_free(file.real);
    file.~File();
    return code;
}

int fileRead(sqlite3_file* handle, void* into, int amount, sqlite3_int64 offset)
{
    File& file = fileOf(handle);
    if (!file.unsynced)
        return file.real->pMethods->xRead(file.real, into, amount, offset);
    Unsynced& state = *file.unsynced;
    const std::scoped_lock guard(state.lock);
    auto* bytes = static_cast<char*>(into);
    for (sqlite3_int64 at = offset; at < offset + amount;) {
        const sqlite3_int64 start = at / blockSize * blockSize;
        const sqlite3_int64 length = std::min(start + blockSize, offset + amount) - at;
        if (const auto found = state.blocks.find(start); found != state.blocks.end()) {
            std::memcpy(bytes + (at - offset), found->second.data() + (at - start), std::size_t(length));
        } else if (const int code = readDisk(file, state, bytes + (at - offset), length, at); code != SQLITE_OK) {
            return code;
        }
        at += length;
    }
    if (offset + amount <= state.size)
        return SQLITE_OK;
    const sqlite3_int64 valid = std::max<sqlite3_int64>(state.size - offset, 0);
    std::memset(bytes + valid, 0, std::size_t(amount - valid));
    return SQLITE_IOERR_SHORT_READ;
}

int fileWrite(sqlite3_file* handle, const void* from, int amount, sqlite3_int64 offset)
{
    File& file = fileOf(handle);
    if (!file.unsynced)
        return file.real->pMethods->xWrite(file.real, from, amount, offset);
    Unsynced& state = *file.unsynced;
    const std::scoped_lock guard(state.lock);
    const auto* bytes = static_cast<const char*>(from);
    for (sqlite3_int64 at = offset; at < offset + amount;) {
        const sqlite3_int64 start = at / blockSize * blockSize;
        const sqlite3_int64 length = std::min(start + blockSize, offset + amount) - at;
        int code = SQLITE_OK;
        std::string& block = blockAt(file, state, start, code);
        if (code != SQLITE_OK)
            return code;
        std::memcpy(block.data() + (at - start), bytes + (at - offset), std::size_t(length));
        at += length;
    }
    state.size = std::max(state.size, offset + amount);
    return SQLITE_OK;
}

int fileTruncate(sqlite3_file* handle, sqlite3_int64 size)
{
    File& file = fileOf(handle);
    if (!file.unsynced)
        return file.real->pMethods->xTruncate(file.real, size);
    Unsynced& state = *file.unsynced;
    const std::scoped_lock guard(state.lock);
    state.size = size;
    state.cutAt = std::min(state.cutAt, size);
    std::erase_if(state.blocks, [&](const auto& entry) { return entry.first >= size; });
    const sqlite3_int64 start = size / blockSize * blockSize;
    if (const auto partial = state.blocks.find(start); partial != state.blocks.end())
        std::memset(partial->second.data() + (size - start), 0, std::size_t(blockSize - (size - start)));
    return SQLITE_OK;
}

int fileSync(sqlite3_file* handle, int flags)
{
    File& file = fileOf(handle);
    if (!file.unsynced)
        return file.real->pMethods->xSync(file.real, flags);
    const std::scoped_lock guard(file.unsynced->lock);
    return flush(file, *file.unsynced, true);
}

int fileSize(sqlite3_file* handle, sqlite3_int64* size)
{
    File& file = fileOf(handle);
    if (!file.unsynced)
        return file.real->pMethods->xFileSize(file.real, size);
    const std::scoped_lock guard(file.unsynced->lock);
    *size = file.unsynced->size;
    return SQLITE_OK;
}

int fileControl(sqlite3_file* handle, int operation, void* argument)
{
    // These would grow the disk's file behind the back of what is kept here.
    if (fileOf(handle).unsynced && (operation == SQLITE_FCNTL_SIZE_HINT || operation == SQLITE_FCNTL_CHUNK_SIZE))
        return SQLITE_OK;
    return realOf(handle)->pMethods->xFileControl(realOf(handle), operation, argument);
}

int fileLock(sqlite3_file* handle, int level)
{
    return realOf(handle)->pMethods->xLock(realOf(handle), level);
}
int fileUnlock(sqlite3_file* handle, int level)
{
    return realOf(handle)->pMethods->xUnlock(realOf(handle), level);
}
int fileReserved(sqlite3_file* handle, int* reserved)
{
    return realOf(handle)->pMethods->xCheckReservedLock(realOf(handle), reserved);
}
int fileSectorSize(sqlite3_file* handle)
{
    return realOf(handle)->pMethods->xSectorSize(realOf(handle));
}
int fileCharacteristics(sqlite3_file* handle)
{
    return realOf(handle)->pMethods->xDeviceCharacteristics(realOf(handle));
}
// The index of a WAL is shared memory, which a restart rebuilds from the log: it passes straight through.
int fileShmMap(sqlite3_file* handle, int page, int size, int extend, void volatile** memory)
{
    return realOf(handle)->pMethods->xShmMap(realOf(handle), page, size, extend, memory);
}
int fileShmLock(sqlite3_file* handle, int offset, int count, int flags)
{
    return realOf(handle)->pMethods->xShmLock(realOf(handle), offset, count, flags);
}
void fileShmBarrier(sqlite3_file* handle)
{
    realOf(handle)->pMethods->xShmBarrier(realOf(handle));
}
int fileShmUnmap(sqlite3_file* handle, int remove)
{
    return realOf(handle)->pMethods->xShmUnmap(realOf(handle), remove);
}

// Version 2: no memory-mapped reads, which would pass by what is kept here.
const sqlite3_io_methods methods{.iVersion = 2,
                                 .xClose = fileClose,
                                 .xRead = fileRead,
                                 .xWrite = fileWrite,
                                 .xTruncate = fileTruncate,
                                 .xSync = fileSync,
                                 .xFileSize = fileSize,
                                 .xLock = fileLock,
                                 .xUnlock = fileUnlock,
                                 .xCheckReservedLock = fileReserved,
                                 .xFileControl = fileControl,
                                 .xSectorSize = fileSectorSize,
                                 .xDeviceCharacteristics = fileCharacteristics,
                                 .xShmMap = fileShmMap,
                                 .xShmLock = fileShmLock,
                                 .xShmBarrier = fileShmBarrier,
                                 .xShmUnmap = fileShmUnmap};

int open(sqlite3_vfs*, const char* name, sqlite3_file* handle, int flags, int* outFlags)
{
    handle->pMethods = nullptr;
    auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(disk->szOsFile));
    if (!real)
        return SQLITE_NOMEM;
    std::memset(real, 0, std::size_t(disk->szOsFile));
    const int code = disk->xOpen(disk, name, real, flags, outFlags);
    if (code != SQLITE_OK) {
        if (real->pMethods)
            real->pMethods->xClose(real);
        sqlite3_free(real);
        return code;
    }
    File* file = new (handle) File{{&methods}, real, name ? name : "", nullptr};
    if (name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL))) {
        const std::scoped_lock guard(filesLock);
        std::shared_ptr<Unsynced>& state = files[file->path];
        if (!state) {
            state = std::make_shared<Unsynced>();
            real->pMethods->xFileSize(real, &state->size);
        }
        ++state->users;
        file->unsynced = state;
    }
    return SQLITE_OK;
}

int remove(sqlite3_vfs*, const char* name, int syncDirectory)
{
    return disk->xDelete(disk, name, syncDirectory);
}
int access(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return disk->xAccess(disk, name, flags, result);
}
int fullPath(sqlite3_vfs*, const char* name, int size, char* out)
{
    return disk->xFullPathname(disk, name, size, out);
}
void* dlOpen(sqlite3_vfs*, const char* name)
{
    return disk->xDlOpen(disk, name);
}
void dlError(sqlite3_vfs*, int size, char* message)
{
    disk->xDlError(disk, size, message);
}
void (*dlSymbol(sqlite3_vfs*, void* library, const char* symbol))()
{
    return disk->xDlSym(disk, library, symbol);
}
void dlClose(sqlite3_vfs*, void* library)
{
    disk->xDlClose(disk, library);
}
int randomness(sqlite3_vfs*, int size, char* out)
{
    return disk->xRandomness(disk, size, out);
}
int sleep(sqlite3_vfs*, int microseconds)
{
    return disk->xSleep(disk, microseconds);
}
int currentTime(sqlite3_vfs*, double* now)
{
    return disk->xCurrentTime(disk, now);
}
int lastError(sqlite3_vfs*, int size, char* message)
{
    return disk->xGetLastError(disk, size, message);
}
int currentTimeMs(sqlite3_vfs*, sqlite3_int64* now)
{
    return disk->xCurrentTimeInt64(disk, now);
}

sqlite3_vfs vfs{.iVersion = 2,
                .szOsFile = sizeof(File),
                .mxPathname = 512,
                .zName = "soak-power",
                .xOpen = open,
                .xDelete = remove,
                .xAccess = access,
                .xFullPathname = fullPath,
                .xDlOpen = dlOpen,
                .xDlError = dlError,
                .xDlSym = dlSymbol,
                .xDlClose = dlClose,
                .xRandomness = randomness,
                .xSleep = sleep,
                .xCurrentTime = currentTime,
                .xGetLastError = lastError,
                .xCurrentTimeInt64 = currentTimeMs};

} // namespace

void keepUnsyncedWritesApart()
{
    disk = sqlite3_vfs_find(nullptr);
    vfs.mxPathname = disk->mxPathname;
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace dg::soak
