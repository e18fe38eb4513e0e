#include "base/folder_lock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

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

} // namespace

FolderLock::FolderLock(const QString& folder)
    : lock_(QDir(folder).filePath("instance.lock")),
      name_(serverName(folder)),
      server_(std::make_unique<QLocalServer>())
{
    // Only a lock whose owner is gone is stale: the first copy may well run for days.
    lock_.setStaleLockTime(0);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] { answer(caller); });
            answer(caller);
        }
    });
}

FolderLock::~FolderLock() = default;

bool FolderLock::claim()
{
    QDir().mkpath(QFileInfo(lock_.fileName()).path());
    // A folder that cannot be written is no sign of another copy, and this one will say what is wrong with it.
    if (!lock_.tryLock(0))
        return lock_.error() != QLockFile::LockFailedError;
    // A copy that crashed may have left its socket behind, and nobody else can be listening now.
    QLocalServer::removeServer(name_);
    server_->listen(name_);
    return true;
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
