/*
 * Puts itself between SQLite and the disk, and between the process and the C library's calls that
 * change names, so that a kill can later be turned into a power cut. Writes through the
 * `soak-power` VFS and renames, links and deletions in the folder leave undo records in one log,
 * while the changes themselves reach the disk at once. Both paths share `model`, whose lock keeps
 * the log and the pending state in step; a sync of a file or of the folder settles what was
 * pending for it. `cutPower` replays the log in a later process and takes back a random part of
 * what no sync had covered. It has to run before `recordForPowerCuts`, since it deletes the log
 * that the latter opens and keeps appending to.
 */
#include "bench/soak/power_cut.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace dg::soak {
namespace {

// The unit in which old bytes are kept and taken back; block starts are multiples of it, which
// both `keepBefore` and `cutWrites` rely on.
constexpr sqlite3_int64 blockSize = 4096;
/// What a torn write is torn into.
constexpr sqlite3_int64 sectorSize = 512;

/// One step of the undo log. Each is written whole, before what it would undo, so that a kill leaves it behind.
struct Record {
    // The value is the first byte of the encoded record, so changing a letter makes logs already
    // on disk unreadable.
    enum Kind : char {
        /// The bytes that a block held at the file's last sync (none past its end then).
        block = 'b',
        /// The file's length at its last sync, in `offset`.
        size = 's',
        /// A write of `length` bytes at `offset`: the last one of a file may be torn.
        write = 'w',
        /// The file's writes so far are on the disk.
        synced = 'y',
        // `path` came to name the file `inode`, either as a new file or as a further link to an
        // old one.
        created = 'c',
        /// `path` is set aside as `other`.
        removed = 'r',
        /// `path` became `other`; what `other` was is set aside as `bytes`, if it was anything.
        renamed = 'n',
        /// The names in the folder so far are on the disk.
        folderSynced = 'f',
    };
    Kind kind = block;
    // Files are known by inode, since a rename or a setting aside may change the path between the
    // record and the cut.
    ino_t inode = 0;
    sqlite3_int64 offset = 0;
    sqlite3_int64 length = 0;
    std::string path;
    std::string other;
    std::string bytes;
};

// Layout: one byte of kind, then inode, offset and length at 8 bytes each, three 4-byte text
// lengths, then the texts. A record without texts thus takes 1 + 24 + 12 = 37 bytes. Numbers are
// in the machine's own byte order, as the log is read back on the same machine.
std::string encode(const Record& record)
{
    std::string out(1, record.kind);
    const auto put = [&](const auto& value) { out.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
    // The order and widths here must match `decode`; the casts fix the widths whatever `ino_t` and
    // `size_t` are.
    put(std::uint64_t(record.inode));
    put(record.offset);
    put(record.length);
    for (const std::string* text : {&record.path, &record.other, &record.bytes})
        put(std::uint32_t(text->size()));
    for (const std::string* text : {&record.path, &record.other, &record.bytes})
        out += *text;
    return out;
}

/// The records of a log, up to one that a kill cut short.
std::vector<Record> decode(const std::string& log)
{
    std::vector<Record> records;
    std::size_t at = 0;
    // Copies instead of casting a pointer, because the fields lie unaligned in the log. It moves
    // `at` only when the whole value is there.
    const auto get = [&](auto& value) {
        if (at + sizeof(value) > log.size())
            return false;
        std::memcpy(&value, log.data() + at, sizeof(value));
        at += sizeof(value);
        return true;
    };
    while (at < log.size()) {
        Record record;
        record.kind = Record::Kind(log[at++]);
        std::uint64_t inode = 0;
        std::uint32_t lengths[3] = {};
        // A record cut short can be dropped without loss: records are appended before the write,
        // removal or rename that they cover, so that step had not begun.
        if (!get(inode) || !get(record.offset) || !get(record.length) || !get(lengths[0]) || !get(lengths[1])
            || !get(lengths[2]) || at + lengths[0] + lengths[1] + lengths[2] > log.size())
            break;
        record.inode = ino_t(inode);
        for (auto [text, length] :
             {std::pair{&record.path, lengths[0]}, {&record.other, lengths[1]}, {&record.bytes, lengths[2]}}) {
            *text = log.substr(at, length);
            at += length;
        }
        records.push_back(std::move(record));
    }
    return records;
}

/// The system's own file calls, past the ones below that stand in for them.
template <class Function>
Function* real(const char* name)
{
    // `RTLD_NEXT` searches the objects after this one, so the lookup finds the system's function
    // and not the one of the same name exported below, which would call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int realRename(const char* from, const char* to)
{
    // Looked up once, at the first call; the language makes that initialisation safe between
    // threads.
    static auto* call = real<int(const char*, const char*)>("rename");
    return call(from, to);
}
int realRenameAt2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    static auto* call = real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return call(fromFolder, from, toFolder, to, flags);
}
int realUnlink(const char* path)
{
    static auto* call = real<int(const char*)>("unlink");
    return call(path);
}
int realLinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    static auto* call = real<int(int, const char*, int, const char*, int)>("linkat");
    return call(fromFolder, from, toFolder, to, flags);
}

// None for a missing name and for anything but a regular file. Symbolic links are not followed, so
// they count as neither, and callers pass such names on without a record.
std::optional<ino_t> inodeOf(const std::string& path)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_ino;
}

// Gives the path back as it came if it cannot be resolved, for instance because it does not exist.
std::string canonical(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? resolved : path;
}

/// Whether the folder of `path` is `folder`.
bool inFolder(const std::string& folder, const char* path)
{
    if (!path)
        return false;
    std::string name = path;
    if (!name.starts_with('/')) {
        char here[PATH_MAX];
        if (!::getcwd(here, sizeof(here)))
            return false;
        name = std::string(here) + '/' + name;
    }
    // Only the folder part is resolved, since the file itself may not exist yet. "/x/a" has its
    // last slash at 2 and gives "/x"; "/a" has it at 0, where one character is kept to give "/"
    // and not an empty path. Files in subfolders do not match.
    const std::size_t slash = name.rfind('/');
    return canonical(name.substr(0, slash == 0 ? 1 : slash)) == folder;
}

/// What a file has been written since its last sync, as far as this process has seen.
struct Unsynced {
    // Each of these is set once its record is in the log, so that later writes before the next
    // sync do not record newer contents as the synced ones.
    bool sizeKept = false;
    std::set<sqlite3_int64> blocksKept;
};

struct Model {
    // Recursive, because a call made under the lock may come back in through the functions
    // exported below, as `link` in `renameKept` does.
    std::recursive_mutex lock;
    // Atomic because the exported calls read it without the lock, from whatever thread makes them.
    std::atomic<bool> recording = false;
    std::string folder;
    std::string undo;
    int log = -1;
    int setAside = 0;
    // A file has an entry from its first change after a sync until its next sync. It outlives the
    // handle, since closing a file does not sync it.
    std::map<ino_t, Unsynced> unsynced;
    /// Names changed since the folder's last sync, with the file that each sets aside, if any.
    std::vector<std::string> changedNames;

    // Needs the lock. The log is not synced itself: a kill of the process leaves what the kernel
    // has already taken. A short or failed write aborts, because going on would make a change that
    // no cut could take back.
    void write(const Record& record) const
    {
        const std::string bytes = encode(record);
        if (::write(log, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            std::abort();
    }

    // The process id and the counter keep names apart, as in `kept-812-1`. `cutPower` finds
    // leftovers by the `kept-` prefix.
    std::string asideName() { return undo + "/kept-" + std::to_string(::getpid()) + '-' + std::to_string(++setAside); }

    /// Once nothing could be taken back, the log starts again.
    void forgetIfDurable()
    {
        // Both must be empty, as records of writes and of names share the log, and emptying it
        // loses the undo of both. The log is open for appending, so the next record lands at its
        // new start.
        if (unsynced.empty() && changedNames.empty() && ::ftruncate(log, 0) != 0)
            std::abort();
    }

    void folderSynced()
    {
        // The record goes first: were the files set aside deleted before it, a kill in between
        // would leave the log asking for files that are gone.
        write({.kind = Record::folderSynced, .path = folder});
        for (const std::string& aside : changedNames) {
            struct stat status{};
            // Empty entries come from creations and from renames that replaced nothing; they only
            // mark the folder as unsynced.
            if (aside.empty() || ::lstat(aside.c_str(), &status) != 0)
                continue;
            // The link count was read before this call, so 1 means that the last name goes here.
            // At 2 the file lives on under another name, and its unsynced writes still have to be
            // undoable.
            realUnlink(aside.c_str());
            // A removed file's writes need no undoing once it is gone for good.
            if (status.st_nlink == 1)
                unsynced.erase(status.st_ino);
        }
        changedNames.clear();
        forgetIfDurable();
    }
};

Model model;

// The VFS that does the real work: the default one at the time of `recordForPowerCuts`, and null
// before it.
sqlite3_vfs* disk = nullptr;

// SQLite allocates this by the VFS's `szOsFile` and knows it as a `sqlite3_file`. `base` must stay
// the first member, as `fileOf` casts one pointer to the other.
struct File {
    sqlite3_file base;
    // The inner VFS's own handle, allocated in `open` and freed in `fileClose`.
    sqlite3_file* real;
    /// None for the files that a cut need not touch.
    std::optional<ino_t> inode;
};

File& fileOf(sqlite3_file* file)
{
    return *reinterpret_cast<File*>(file);
}

sqlite3_file* realOf(sqlite3_file* file)
{
    return fileOf(file).real;
}

/// Keeps what the blocks of `[from, to)` held at the last sync, and the length, before they change.
int keepBefore(File& file, sqlite3_int64 from, sqlite3_int64 to)
{
    // The caller holds the lock and has checked that `file.inode` is set. An error here must stop
    // the caller's change, since its undo would be incomplete.
    sqlite3_file* real = file.real;
    sqlite3_int64 size = 0;
    if (const int code = real->pMethods->xFileSize(real, &size); code != SQLITE_OK)
        return code;
    Unsynced& state = model.unsynced[*file.inode];
    if (!std::exchange(state.sizeKept, true))
        model.write({.kind = Record::size, .inode = *file.inode, .offset = size});
    // Rounds down to a block start: a write of 100 bytes at 5000 keeps the block at 4096, and one
    // of 4096 bytes at 5000 keeps those at 4096 and 8192.
    for (sqlite3_int64 start = from / blockSize * blockSize; start < to; start += blockSize) {
        // The block was kept since the last sync already; what it holds now is newer than that.
        if (!state.blocksKept.insert(start).second)
            continue;
        // Clipped to the file's end, so that the read is never short. In a file of 6000 bytes the
        // block at 4096 gives 1904 bytes, and the one at 8192 gives none, which is recorded as an
        // empty block.
        std::string bytes(std::size_t(std::clamp<sqlite3_int64>(size - start, 0, blockSize)), '\0');
        if (!bytes.empty()) {
            const int code = real->pMethods->xRead(real, bytes.data(), int(bytes.size()), start);
            if (code != SQLITE_OK)
                return code;
        }
        model.write({.kind = Record::block, .inode = *file.inode, .offset = start, .bytes = std::move(bytes)});
    }
    return SQLITE_OK;
}

int fileClose(sqlite3_file* handle)
{
    File& file = fileOf(handle);
    const int code = file.real->pMethods->xClose(file.real);
    sqlite3_free(file.real);
    // Only the destructor runs: the memory is SQLite's, and `open` built the object in it.
    file.~File();
    return code;
}

int fileRead(sqlite3_file* handle, void* into, int amount, sqlite3_int64 offset)
{
    return realOf(handle)->pMethods->xRead(realOf(handle), into, amount, offset);
}

int fileWrite(sqlite3_file* handle, const void* from, int amount, sqlite3_int64 offset)
{
    File& file = fileOf(handle);
    if (file.inode) {
        const std::scoped_lock guard(model.lock);
        // Old contents first, then the note of the write, then the write. A kill between the steps
        // leaves records of a write that never happened, and undoing that puts back the bytes that
        // are there anyway.
        if (const int code = keepBefore(file, offset, offset + amount); code != SQLITE_OK)
            return code;
        model.write({.kind = Record::write, .inode = *file.inode, .offset = offset, .length = amount});
        return file.real->pMethods->xWrite(file.real, from, amount, offset);
    }
    return file.real->pMethods->xWrite(file.real, from, amount, offset);
}

int fileTruncate(sqlite3_file* handle, sqlite3_int64 size)
{
    File& file = fileOf(handle);
    if (file.inode) {
        const std::scoped_lock guard(model.lock);
        sqlite3_int64 now = 0;
        int code = file.real->pMethods->xFileSize(file.real, &now);
        if (code == SQLITE_OK)
            code = keepBefore(file, size, now);
        return code == SQLITE_OK ? file.real->pMethods->xTruncate(file.real, size) : code;
    }
    return file.real->pMethods->xTruncate(file.real, size);
}

int fileSync(sqlite3_file* handle, int flags)
{
    File& file = fileOf(handle);
    // Outside the lock: the system's sync may sync the folder too, which the model hears of.
    const int code = file.real->pMethods->xSync(file.real, flags);
    // A failed sync settles nothing, so all that was pending can still be taken back.
    if (code == SQLITE_OK && file.inode) {
        const std::scoped_lock guard(model.lock);
        model.write({.kind = Record::synced, .inode = *file.inode});
        model.unsynced.erase(*file.inode);
        model.forgetIfDurable();
    }
    return code;
}

int fileSize(sqlite3_file* handle, sqlite3_int64* size)
{
    return realOf(handle)->pMethods->xFileSize(realOf(handle), size);
}

int fileControl(sqlite3_file* handle, int operation, void* argument)
{
    // These would grow the file behind the back of what is kept here.
    if (fileOf(handle).inode && (operation == SQLITE_FCNTL_SIZE_HINT || operation == SQLITE_FCNTL_CHUNK_SIZE))
        return SQLITE_OK;
    return realOf(handle)->pMethods->xFileControl(realOf(handle), operation, argument);
}

// This and the calls after it hand over the inner handle, as the inner VFS keeps its state there
// and knows nothing of `File`.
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

// Version 2: no memory-mapped reads or writes, which would pass by what is kept here.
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
    // SQLite calls `xClose` on a handle whose methods are set, even after a failed open. Until the
    // end they stay null, so a failure here leaves nothing for it to close.
    handle->pMethods = nullptr;
    auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(disk->szOsFile));
    if (!real)
        return SQLITE_NOMEM;
    // Zeroed so that after a failed open a null `pMethods` tells that the inner handle needs no
    // closing.
    std::memset(real, 0, std::size_t(disk->szOsFile));
    // Databases, their journals and their logs in the folder itself; temporary files and files
    // elsewhere get no inode and pass through unrecorded.
    const bool kept =
        (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_MASTER_JOURNAL))
        && inFolder(model.folder, name);
    // Has to be asked before the open, which may create the file.
    const bool existed = kept && inodeOf(name);
    const int code = disk->xOpen(disk, name, real, flags, outFlags);
    if (code != SQLITE_OK) {
        if (real->pMethods)
            real->pMethods->xClose(real);
        sqlite3_free(real);
        return code;
    }
    File* file = new (handle) File{{&methods}, real, kept ? inodeOf(name) : std::nullopt};
    // The inode is known only once the file exists, so this record follows the creation. The empty
    // name added below marks the folder as changed, with nothing set aside.
    if (file->inode && !existed) {
        const std::scoped_lock guard(model.lock);
        model.write({.kind = Record::created, .inode = *file->inode, .path = name});
        model.changedNames.emplace_back();
    }
    return SQLITE_OK;
}

// Records nothing itself: SQLite's unix VFS deletes through `unlink`, which the function of that
// name below catches.
int remove(sqlite3_vfs*, const char* name, int syncDirectory)
{
    return disk->xDelete(disk, name, syncDirectory);
}
// As in the calls around it, the inner VFS gets `disk` and not this VFS, because it may look for
// its own data in that argument.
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
// SQLite has this call from version 2 of the VFS structure on, so the inner VFS must be at least
// of that version, as the built-in unix one is.
int currentTimeMs(sqlite3_vfs*, sqlite3_int64* now)
{
    return disk->xCurrentTimeInt64(disk, now);
}

// `szOsFile` covers the wrapper alone, since the inner handle is allocated apart.
// `recordForPowerCuts` replaces `mxPathname` with the inner VFS's limit before registering.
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

/// Sets a file of the folder aside in place of removing it, so that a cut can bring it back.
int removeKept(const char* path)
{
    // Moving the file keeps its inode, so writes through handles still open on it go on being
    // recorded and `cutPower` still finds it. A rename cannot cross file systems, so the undo
    // folder must be on the same one as the watched folder.
    const std::scoped_lock guard(model.lock);
    const auto inode = inodeOf(path);
    if (!inode)
        return realUnlink(path);
    const std::string aside = model.asideName();
    // Recorded before the move; if a kill comes in between, `undoName` finds nothing at `aside`
    // and leaves `path` alone.
    model.write({.kind = Record::removed, .inode = *inode, .path = path, .other = aside});
    const int code = realRename(path, aside.c_str());
    if (code == 0)
        model.changedNames.push_back(aside);
    return code;
}

// Takes the rename as a callable so that descriptors and flags reach the system's call just as
// they were given.
template <class Rename>
int renameKept(const char* from, const char* to, Rename rename)
{
    const std::scoped_lock guard(model.lock);
    const auto inode = inodeOf(from);
    if (!inode)
        return rename();
    std::string aside;
    // A second link saves the replaced file, so `to` goes on existing until the rename swaps it in
    // one step. If linking fails, `aside` is empty and an undo moves the new file back without
    // restoring an old one.
    if (inodeOf(to)) {
        aside = model.asideName();
        if (::link(to, aside.c_str()) != 0)
            aside.clear();
    }
    model.write({.kind = Record::renamed, .inode = *inode, .path = from, .other = to, .bytes = aside});
    const int code = rename();
    model.changedNames.push_back(aside);
    return code;
}

/// A second name of a file, which a cut takes back as it does a new file.
template <class Link>
int linkKept(const char* from, const char* to, Link link)
{
    const std::scoped_lock guard(model.lock);
    const auto inode = inodeOf(from);
    if (!inode)
        return link();
    // Holds the source's inode. If the link fails because another file has the name, the inodes
    // differ at the cut and that file stays.
    model.write({.kind = Record::created, .inode = *inode, .path = to});
    const int code = link();
    if (code == 0)
        model.changedNames.emplace_back();
    return code;
}

bool watched(const char* path)
{
    // `recording` is tested first: it is set after the folder is stored, so a true value means
    // that the folder can be read without the lock.
    return model.recording && inFolder(model.folder, path);
}

bool watched(int folder, const char* path)
{
    // An absolute path makes the system ignore the descriptor. A path relative to a folder's
    // descriptor is not looked up and counts as unwatched.
    return (folder == AT_FDCWD || (path && path[0] == '/')) && watched(path);
}

void syncedFolder(int descriptor)
{
    struct stat status{};
    if (!model.recording || ::fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode))
        return;
    // The descriptor's link in `/proc` gives back the path that it was opened on. Syncs of plain
    // files stop at the check above; those of SQLite files are settled in `fileSync`.
    if (canonical("/proc/self/fd/" + std::to_string(descriptor)) != model.folder)
        return;
    const std::scoped_lock guard(model.lock);
    model.folderSynced();
}

// A missing file reads as empty, so a first start has no records to undo and a cut count of 0.
std::string contentsOf(const std::string& path)
{
    std::string bytes;
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0)
        return bytes;
    char buffer[1 << 16];
    for (ssize_t got = 0; (got = ::read(descriptor, buffer, sizeof(buffer))) > 0;)
        bytes.append(buffer, std::size_t(got));
    ::close(descriptor);
    return bytes;
}

void writeAt(int descriptor, std::string_view bytes, sqlite3_int64 offset)
{
    if (!bytes.empty() && ::pwrite(descriptor, bytes.data(), bytes.size(), offset) != ssize_t(bytes.size()))
        std::abort();
}

/// What a file's writes since its last sync would undo.
struct Undo {
    // The first size and the first copy of each block after a sync are the synced ones; of the
    // writes, the last one counts.
    std::optional<sqlite3_int64> size;
    std::map<sqlite3_int64, std::string> blocks;
    std::optional<std::pair<sqlite3_int64, sqlite3_int64>> lastWrite;
};

void cutWrites(const std::string& path, const Undo& undo, std::mt19937_64& random)
{
    const int descriptor = ::open(path.c_str(), O_RDWR);
    if (descriptor < 0)
        return;
    struct stat status{};
    ::fstat(descriptor, &status);
    // Each call takes the next number of the generator, so adding, dropping or reordering calls
    // changes the cut that a given seed makes.
    const auto coin = [&] { return random() % 2 == 0; };
    // The new length may survive without the data and the data without the new length, as the two
    // are drawn apart. Where the synced length is the greater, `ftruncate` fills the gap with
    // zeros.
    const sqlite3_int64 size = undo.size && coin() ? *undo.size : status.st_size;
    if (::ftruncate(descriptor, size) != 0)
        std::abort();
    // The synced bytes of [from, to), within one block, with nothing past the synced end.
    const auto old = [&](sqlite3_int64 from, sqlite3_int64 to) {
        // Bytes past the synced end stay zero. With 1904 bytes kept for the block at 4096, the
        // sector from 5632 to 6144 gets 4096 + 1904 - 5632 = 368 old bytes and 144 zeros.
        std::string bytes(std::size_t(to - from), '\0');
        const sqlite3_int64 start = from / blockSize * blockSize;
        if (const auto found = undo.blocks.find(start); found != undo.blocks.end()) {
            const sqlite3_int64 have =
                std::clamp<sqlite3_int64>(start + sqlite3_int64(found->second.size()) - from, 0, to - from);
            std::memcpy(bytes.data(), found->second.data() + (from - start), std::size_t(have));
        }
        return bytes;
    };
    // Blocks past the chosen length are skipped and the last one is clipped, since writing there
    // would make the file longer again.
    for (const auto& [start, bytes] : undo.blocks)
        if (start < size && coin())
            writeAt(descriptor, old(start, std::min(start + blockSize, size)), start);
    // A torn write loses its sectors one by one: one of 4096 bytes at 0 has eight, each with its
    // own draw. The start is rounded down, so a write at 32 may also take back the 32 bytes before
    // it.
    if (undo.lastWrite && coin()) {
        const auto [offset, length] = *undo.lastWrite;
        for (sqlite3_int64 at = offset / sectorSize * sectorSize; at < std::min(offset + length, size);
             at += sectorSize)
            if (coin())
                writeAt(descriptor, old(at, std::min(at + sectorSize, size)), at);
    }
    ::close(descriptor);
}

void undoName(const Record& record)
{
    switch (record.kind) {
    case Record::created:
        // The inode must match, so that another file which has taken the name since is not
        // deleted.
        if (inodeOf(record.path) == record.inode)
            realUnlink(record.path.c_str());
        break;
    case Record::removed:
        if (inodeOf(record.other))
            realRename(record.other.c_str(), record.path.c_str());
        break;
    case Record::renamed:
        // The rename never happened, or something else holds the name now; moving it would lose a
        // file.
        if (inodeOf(record.other) != record.inode)
            break;
        // The renamed file leaves first, which frees its new name for the file that it had
        // replaced.
        realRename(record.other.c_str(), record.path.c_str());
        if (!record.bytes.empty() && inodeOf(record.bytes))
            realRename(record.bytes.c_str(), record.other.c_str());
        break;
    default: break;
    }
}

/// Where each file of the two folders is now.
std::map<ino_t, std::string> filesIn(const std::vector<std::string>& folders)
{
    // A file with several names keeps the one listed last; any of them will do for changing its
    // contents.
    std::map<ino_t, std::string> found;
    for (const std::string& folder : folders) {
        DIR* listing = ::opendir(folder.c_str());
        if (!listing)
            continue;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string path = folder + '/' + entry->d_name;
            if (const auto inode = inodeOf(path))
                found[*inode] = path;
        }
        ::closedir(listing);
    }
    return found;
}

} // namespace

void cutPower(const std::string& folder, const std::string& undoFolder, std::uint64_t seed)
{
    const std::string cuts = undoFolder + "/cuts";
    const std::uint64_t cut = std::strtoull(contentsOf(cuts).c_str(), nullptr, 10);
    // The count of earlier cuts goes into the seed, so that successive cuts differ while a
    // repeated run makes the same ones.
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(cut)};
    std::mt19937_64 random(sequence);

    std::map<ino_t, Undo> writes;
    std::vector<Record> names;
    // Replays the log in order: a file's sync drops its writes but not the names, and the folder's
    // sync drops the names but not the writes.
    for (Record& record : decode(contentsOf(undoFolder + "/log"))) {
        switch (record.kind) {
        // `emplace` leaves an existing entry alone, so the oldest copy since the sync wins, as
        // `value_or` ensures for the size below.
        case Record::block: writes[record.inode].blocks.emplace(record.offset, std::move(record.bytes)); break;
        case Record::size: writes[record.inode].size = writes[record.inode].size.value_or(record.offset); break;
        case Record::write: writes[record.inode].lastWrite = {record.offset, record.length}; break;
        case Record::synced: writes.erase(record.inode); break;
        case Record::folderSynced: names.clear(); break;
        default: names.push_back(std::move(record)); break;
        }
    }
    // The undo folder counts too, because files set aside may have unsynced writes. The paths hold
    // only until names are undone, so the writes have to be cut first.
    const std::map<ino_t, std::string> files = filesIn({canonical(folder), canonical(undoFolder)});
    for (const auto& [inode, undo] : writes)
        if (const auto found = files.find(inode); found != files.end())
            cutWrites(found->second, undo, random);
    // Anything from none to all of the changes is kept. With three, the remainder by 4 gives 0 to
    // 3; at 1 the third is undone and then the second.
    const std::size_t kept = std::size_t(random() % (names.size() + 1));
    // Backwards, since each undo expects the names as they stood right after its own change.
    for (std::size_t index = names.size(); index > kept; --index)
        undoName(names[index - 1]);

    // Files still set aside belong to removals and replacements that the cut let stand.
    for (const auto& [inode, path] : filesIn({canonical(undoFolder)}))
        if (path.substr(path.rfind('/') + 1).starts_with("kept-"))
            realUnlink(path.c_str());
    // The log is spent: left in place, its records would be applied again at the next cut.
    realUnlink((undoFolder + "/log").c_str());
    const std::string next = std::to_string(cut + 1);
    const int descriptor = ::open(cuts.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0 || ::write(descriptor, next.data(), next.size()) != ssize_t(next.size()))
        std::abort();
    ::close(descriptor);
}

void recordForPowerCuts(const std::string& folder, const std::string& undo)
{
    const std::scoped_lock guard(model.lock);
    model.folder = canonical(folder);
    model.undo = canonical(undo);
    // Appending lets the log be emptied while open, and closing on exec keeps the descriptor out
    // of programs that the process starts.
    model.log = ::open((model.undo + "/log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (model.log < 0)
        std::abort();
    // Looked up before the registration below, which makes `vfs` the default; afterwards this
    // would find `vfs` itself, and its calls would go round in circles.
    disk = sqlite3_vfs_find(nullptr);
    vfs.mxPathname = disk->mxPathname;
    // As the default, it serves connections opened from now on that name no VFS. Those already
    // open keep writing past it.
    sqlite3_vfs_register(&vfs, 1);
    // Set last, when folder, log and inner VFS are ready for the calls that it lets in.
    model.recording = true;
}

} // namespace dg::soak

// The system's calls that change the names of a folder or sync it, which any library of the process makes: those that
// touch the model's folder go through it. The process's own symbols come before the system library's.
using namespace dg::soak;

extern "C" {

// Default visibility keeps the symbol exported even in a build that hides others, so that calls
// from other libraries can bind to it.
__attribute__((visibility("default"))) int unlink(const char* path) noexcept
{
    return watched(path) ? removeKept(path) : realUnlink(path);
}

__attribute__((visibility("default"))) int remove(const char* path) noexcept
{
    // A folder has no inode here and goes to the system's `remove`, which can delete an empty one.
    if (watched(path) && inodeOf(path))
        return removeKept(path);
    static auto* call = real<int(const char*)>("remove");
    return call(path);
}

__attribute__((visibility("default"))) int unlinkat(int folder, const char* path, int flags) noexcept
{
    // With `AT_REMOVEDIR` set the call is for a folder, which is not recorded.
    if (flags == 0 && watched(folder, path))
        return removeKept(path);
    static auto* call = real<int(int, const char*, int)>("unlinkat");
    return call(folder, path, flags);
}

__attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept
{
    // One watched side is enough: a file moved in or out changes the folder's names as much as one
    // renamed within it.
    if (!watched(from) && !watched(to))
        return realRename(from, to);
    return renameKept(from, to, [&] { return realRename(from, to); });
}

__attribute__((visibility("default"))) int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                                                     unsigned flags) noexcept
{
    if (!watched(fromFolder, from) && !watched(toFolder, to))
        return realRenameAt2(fromFolder, from, toFolder, to, flags);
    return renameKept(from, to, [&] { return realRenameAt2(fromFolder, from, toFolder, to, flags); });
}

__attribute__((visibility("default"))) int renameat(int fromFolder, const char* from, int toFolder,
                                                    const char* to) noexcept
{
    return renameat2(fromFolder, from, toFolder, to, 0);
}

__attribute__((visibility("default"))) int linkat(int fromFolder, const char* from, int toFolder, const char* to,
                                                  int flags) noexcept
{
    // Only the new name matters, since linking leaves the source's folder as it was.
    if (!watched(toFolder, to))
        return realLinkAt(fromFolder, from, toFolder, to, flags);
    return linkKept(from, to, [&] { return realLinkAt(fromFolder, from, toFolder, to, flags); });
}

__attribute__((visibility("default"))) int link(const char* from, const char* to) noexcept
{
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

__attribute__((visibility("default"))) int fsync(int descriptor)
{
    static auto* call = real<int(int)>("fsync");
    const int code = call(descriptor);
    // Only a sync that succeeded makes the names durable; after a failure they can still be taken
    // back.
    if (code == 0)
        syncedFolder(descriptor);
    return code;
}

__attribute__((visibility("default"))) int fdatasync(int descriptor)
{
    static auto* call = real<int(int)>("fdatasync");
    const int code = call(descriptor);
    if (code == 0)
        syncedFolder(descriptor);
    return code;
}
}
