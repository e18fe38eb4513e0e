#include "base/folder_lock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace dg {
namespace {

constexpr QByteArrayView request = "forward\n";
constexpr QByteArrayView reply = "ok\n";

/// A name of the folder that the system's local sockets accept on every system, whatever its path.
QString serverName(const QString& folder)
{
    const QByteArray path = QDir(folder).absolutePath().toUtf8();
    return QCoreApplication::applicationName() + '-'
           + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32);
}

enum class Locked { yes, byAnother, cannot };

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
        return {GetLastError() == ERROR_SHARING_VIOLATION ? Locked::byAnother : Locked::cannot, -1};
    OVERLAPPED start{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
        return {Locked::yes, reinterpret_cast<std::intptr_t>(file)};
    const DWORD error = GetLastError();
    CloseHandle(file);
    return {error == ERROR_LOCK_VIOLATION ? Locked::byAnother : Locked::cannot, -1};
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
        return {Locked::cannot, -1};
    if (::flock(file, LOCK_EX | LOCK_NB) == 0)
        return {Locked::yes, file};
    const int error = errno;
    ::close(file);
    return {error == EWOULDBLOCK ? Locked::byAnother : Locked::cannot, -1};
}

void unlockFile(std::intptr_t handle)
{
    ::close(int(handle));
}
#endif

} // namespace

FolderLock::FolderLock(const QString& folder)
    : lockPath_(QDir(folder).filePath("instance.lock")),
      name_(serverName(folder)),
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
}

bool FolderLock::claim()
{
    if (lockHandle_ != -1)
        return true;
    QDir().mkpath(QFileInfo(lockPath_).path());
    const auto [locked, handle] = lockFile(lockPath_);
    // A folder that cannot be written is no sign of another copy, and this one will say what is wrong with it.
    if (locked != Locked::yes)
        return locked == Locked::cannot;
    lockHandle_ = handle;
    return true;
}

void FolderLock::listen()
{
    if (lockHandle_ == -1 || server_->isListening())
        return;
    // A copy that crashed may have left its socket behind, and nobody else can be listening now.
    QLocalServer::removeServer(name_);
    server_->listen(name_);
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
    // The real time, not the program's clock: this copy ends right after, and nothing else of it runs meanwhile.
    const QDeadlineTimer deadline(patience);
    const auto left = [&deadline] { return int(deadline.remainingTime()); };
    // The holder takes the lock a moment before it listens.
    for (bool first = true; first || !deadline.hasExpired(); first = false) {
        QLocalSocket socket;
        socket.connectToServer(name_);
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
