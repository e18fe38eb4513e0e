#pragma once

#include "base/clock.h"
#include "base/event_loop.h"

#include <QTcpSocket>

namespace dg {

/// A TCP connection that does one thing at a time. Each answer arrives from the event loop, outside the socket's
/// signals, so whoever awaits it may close or delete the socket.
class PrinterSocket {
public:
    PrinterSocket();
    ~PrinterSocket();

    /// Ends the earlier connection first.
    Task<bool> open(const QString& host, quint16 port, Duration timeout);
    /// True once every byte has left the socket.
    Task<bool> write(const QByteArray& bytes, Duration timeout);
    /// What is under way answers false.
    void close();

    bool isOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    /// Whether the last attempt failed because this machine had no socket to give.
    bool lacksResources() const { return socket_.error() == QAbstractSocket::SocketResourceError; }

private:
    Task<bool> begin(Duration timeout);
    void finish(bool succeeded);

    struct Operation {
        Completer<bool> answer;
        PendingWork work;
    };

    std::optional<Operation> operation_;
    Timer timeout_;
    QTcpSocket socket_;
};

} // namespace dg
