#include "base/folder_lock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace dg {
namespace {

constexpr QByteArrayView request = "forward\n";
constexpr QByteArrayView reply = "ok\n";

/// A name of the folder that the system's local sockets accept on every system, the same for every path to it.
QString serverName(const QString& folder)
{
    const QFileInfo info(folder);
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
#ifdef _WIN32
    // Its names of one folder differ in case.
    path = path.toLower();
#endif
    return QCoreApplication::applicationName() + '-'
           + QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

QString cannotLock(const QString& folder)
{
    return "Folder data " + QDir::toNativeSeparators(folder)
           + " tidak bisa dikunci, jadi Dagangora tidak dibuka agar datanya tidak dipakai dua salinan sekaligus.";
}

QString heldElsewhere(const QString& folder, const QString& host, const QString& ownerFile)
{
    return "Folder data " + QDir::toNativeSeparators(folder) + " sedang dipakai Dagangora di komputer "
           + (host.isEmpty() ? QString("lain") : host) + "; kalau Dagangora di sana sudah tertutup, hapus "
           + QDir::toNativeSeparators(ownerFile) + " lalu buka lagi.";
}

enum class Locked { yes, byAnother, cannotOpen, refused };

// A lock of the system's, not a file's content: nothing is written to the disk, nothing is left that a later copy
// must judge stale, and the lock goes with the copy that held it.
#ifdef _WIN32
std::pair<Locked, std::intptr_t> lockFile(const QString& path)
{
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A copy of an older version holds the file open for itself.
    if (file == INVALID_HANDLE_VALUE)
        return {GetLastError() == ERROR_SHARING_VIOLATION ? Locked::byAnother : Locked::cannotOpen, -1};
    OVERLAPPED start{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
        return {Locked::yes, reinterpret_cast<std::intptr_t>(file)};
    const DWORD error = GetLastError();
    CloseHandle(file);
    return {error == ERROR_LOCK_VIOLATION ? Locked::byAnother : Locked::refused, -1};
}

void unlockFile(std::intptr_t handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}
#else
std::pair<Locked, std::intptr_t> lockFile(const QString& path)
{
    // Not handed to the programs that this one starts: they could hold the folder after it ended.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return {Locked::cannotOpen, -1};
    if (::flock(file, LOCK_EX | LOCK_NB) == 0)
        return {Locked::yes, file};
    const int error = errno;
    ::close(file);
    return {error == EWOULDBLOCK ? Locked::byAnother : Locked::refused, -1};
}

void unlockFile(std::intptr_t handle)
{
    ::close(int(handle));
}
#endif

// The owner file, where the system keeps no locks. It names its copy well enough that a later one can tell, on the
// same computer, that the copy is gone: its process, and when that started, which a reused process id does not share.
// Its age says nothing: a till runs for weeks.

enum class Made { yes, exists, cannot };

#ifdef _WIN32
QString processStart(DWORD process)
{
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!handle)
        return {};
    FILETIME created{}, exited{}, kernel{}, user{};
    const bool known = GetProcessTimes(handle, &created, &exited, &kernel, &user);
    CloseHandle(handle);
    return known ? QString::number((quint64(created.dwHighDateTime) << 32) | created.dwLowDateTime) : QString();
}

qint64 ownProcess()
{
    return qint64(GetCurrentProcessId());
}

QString ownStart()
{
    return processStart(GetCurrentProcessId());
}

/// False only where the process is surely gone, or is another one of that number.
bool running(qint64 process, const QString& start)
{
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(handle, &code) && code != STILL_ACTIVE;
    CloseHandle(handle);
    return !ended && (start.isEmpty() || processStart(DWORD(process)) == start);
}

/// Kept open without sharing its removal, so that no later copy can take the file away from a live one.
std::pair<Made, std::intptr_t> makeExclusive(const QString& path, const QByteArray& text)
{
    const auto* name = reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16());
    const HANDLE file =
        CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        return {exists ? Made::exists : Made::cannot, -1};
    }
    DWORD written = 0;
    if (!WriteFile(file, text.constData(), DWORD(text.size()), &written, nullptr) || written != DWORD(text.size())) {
        CloseHandle(file);
        DeleteFileW(name);
        return {Made::cannot, -1};
    }
    FlushFileBuffers(file);
    return {Made::yes, reinterpret_cast<std::intptr_t>(file)};
}

void closeOwnerFile(std::intptr_t handle)
{
    if (handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle));
}
#else
/// The clock ticks from the start of the system to that of the process, or empty.
QString processStart(const QString& process)
{
    QFile stat("/proc/" + process + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // Its second field, the program's name, may hold spaces and brackets.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? QString::fromLatin1(fields[19]) : QString();
}

qint64 ownProcess()
{
    return qint64(::getpid());
}

QString ownStart()
{
    return processStart("self");
}

/// False only where the process is surely gone, or is another one of that number.
bool running(qint64 process, const QString& start)
{
    if (process <= 0 || (::kill(pid_t(process), 0) != 0 && errno == ESRCH))
        return false;
    const QString now = processStart(QString::number(process));
    return start.isEmpty() || now.isEmpty() || now == start;
}

std::pair<Made, std::intptr_t> makeExclusive(const QString& path, const QByteArray& text)
{
    const QByteArray name = QFile::encodeName(path);
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return {errno == EEXIST ? Made::exists : Made::cannot, -1};
    const bool written = ::write(file, text.constData(), std::size_t(text.size())) == text.size();
    // Some network folders take no sync; what was written has reached them all the same.
    ::fsync(file);
    ::close(file);
    if (!written) {
        ::unlink(name.constData());
        return {Made::cannot, -1};
    }
    return {Made::yes, -1};
}

void closeOwnerFile(std::intptr_t) {}
#endif

/// The computer: a name of its own where the system gives one, as two tills may share a host name.
QString ownMachine()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
}

struct Owner {
    qint64 process = 0;
    QString machine;
    QString host;
    /// Of the system's start, where it gives one.
    QString boot;
    QString start;

    QByteArray toText() const
    {
        return QStringList{QString::number(process), machine, host, boot, start, {}}.join('\n').toUtf8();
    }

    static std::optional<Owner> fromText(const QByteArray& text)
    {
        const QStringList lines = QString::fromUtf8(text).split('\n');
        bool read = false;
        Owner owner;
        if (lines.size() == 6 && lines.back().isEmpty())
            owner = {lines[0].toLongLong(&read), lines[1], lines[2], lines[3], lines[4]};
        return read && !owner.machine.isEmpty() ? std::optional(owner) : std::nullopt;
    }

    static Owner self()
    {
        return {ownProcess(), ownMachine(), QSysInfo::machineHostName(), QString::fromLatin1(QSysInfo::bootUniqueId()),
                ownStart()};
    }
};

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// Moves an owner file that was judged stale out of the way, unless another copy has made it anew meanwhile.
void takeAway(const QString& path, const QByteArray& judged)
{
    const QString aside = path + ".stale-" + QString::number(QCoreApplication::applicationPid());
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        return;
    if (readFile(aside) == judged)
        QFile::remove(aside);
    else
        QFile::rename(aside, path);
}

} // namespace

FolderLock::FolderLock(const QString& folder, bool systemLocks)
    : folder_(folder),
      systemLocks_(systemLocks),
      lockPath_(QDir(folder).filePath("instance.lock")),
      ownerPath_(QDir(folder).filePath("instance.owner")),
      server_(std::make_unique<QLocalServer>())
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] { answer(caller); });
            answer(caller);
        }
    });
}

FolderLock::~FolderLock()
{
    // The listening socket goes first, so that no later copy calls a holder that has let go.
    server_.reset();
    if (lockHandle_ != -1)
        unlockFile(lockHandle_);
    if (ownsFile_) {
        closeOwnerFile(ownerHandle_);
        if (readFile(ownerPath_) == ownerText_)
            QFile::remove(ownerPath_);
    }
}

bool FolderLock::holds() const
{
    return lockHandle_ != -1 || ownsFile_;
}

FolderLock::Claim FolderLock::claim()
{
    if (holds())
        return Claim::held;
    refusal_.clear();
    QDir().mkpath(folder_);
    if (systemLocks_) {
        const auto [locked, handle] = lockFile(lockPath_);
        if (locked == Locked::yes) {
            lockHandle_ = handle;
            return Claim::held;
        }
        if (locked == Locked::byAnother)
            return Claim::byAnother;
    }
    // Refused for another reason than a holder, as by a network folder: it must not run unlocked, since two copies
    // on one set of files could sell one saved cart twice.
    return claimByOwnerFile();
}

FolderLock::Claim FolderLock::claimByOwnerFile()
{
    const Owner self = Owner::self();
    ownerText_ = self.toText();
    // A few turns, for a holder that ends or a stale file that goes meanwhile.
    for (int turn = 0; turn < 3; ++turn) {
        const auto [made, handle] = makeExclusive(ownerPath_, ownerText_);
        if (made == Made::yes) {
            ownerHandle_ = handle;
            ownsFile_ = true;
            return Claim::held;
        }
        if (made == Made::cannot)
            break;
        const std::optional<QByteArray> found = readFile(ownerPath_);
        if (!found)
            continue;
        const std::optional<Owner> owner = Owner::fromText(*found);
        // Another computer's processes cannot be seen from here, nor the owner of a file that does not say.
        if (!owner || owner->machine != self.machine) {
            refusal_ = heldElsewhere(folder_, owner ? owner->host : QString(), ownerPath_);
            return Claim::refused;
        }
        const bool restarted = !owner->boot.isEmpty() && !self.boot.isEmpty() && owner->boot != self.boot;
        if (!restarted && running(owner->process, owner->start))
            return Claim::byAnother;
        takeAway(ownerPath_, *found);
    }
    refusal_ = cannotLock(folder_);
    return Claim::refused;
}

bool FolderLock::listen()
{
    if (!holds())
        return false;
    if (server_->isListening())
        return true;
    const QString name = serverName(folder_);
    // A copy that crashed may have left its socket behind, and nobody else can be listening now.
    QLocalServer::removeServer(name);
    if (server_->listen(name))
        return true;
    qWarning().noquote() << "A later start on" << QDir::toNativeSeparators(folder_)
                         << "cannot call this copy forward:" << server_->errorString();
    return false;
}

void FolderLock::answer(QLocalSocket* caller)
{
    if (!caller->canReadLine())
        return;
    if (caller->readLine(64) == request && onCalled)
        onCalled();
    caller->write(reply.data(), reply.size());
    caller->disconnectFromServer();
}

bool FolderLock::callHolder(std::chrono::milliseconds patience)
{
    const QString name = serverName(folder_);
    // The real time, not the program's clock: this copy ends right after, and nothing else of it runs meanwhile.
    const QDeadlineTimer deadline(patience);
    const auto left = [&deadline] { return int(deadline.remainingTime()); };
    // The holder takes the lock a moment before it listens.
    for (bool first = true; first || !deadline.hasExpired(); first = false) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(left())) {
            socket.write(request.data(), request.size());
            socket.waitForBytesWritten(left());
            while (!socket.canReadLine() && socket.waitForReadyRead(left())) {
            }
            return socket.readLine(64) == reply;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace dg
