/*
 * Runs one connect or write at a time over a `QTcpSocket`. `begin` stores the operation and starts
 * its timer; a socket signal, the timeout or `close` then leads to `finish`, which takes the
 * operation out and posts its answer. The first outcome wins, because a later `finish` finds no
 * operation left.
 */
#include "plugins/receipt_printer/printer_socket.h"

#include <QNetworkProxy>

namespace dg {

PrinterSocket::PrinterSocket()
{
    socket_.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&socket_, &QTcpSocket::connected, [this] { finish(true); });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, [this] { finish(false); });
    QObject::connect(&socket_, &QTcpSocket::bytesWritten, [this] {
        // A large receipt may leave in several parts, so the answer waits until the buffer is
        // empty.
        if (socket_.bytesToWrite() == 0)
            finish(true);
    });
    // Some printers report their state unasked.
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { socket_.readAll(); });
}

PrinterSocket::~PrinterSocket()
{
    // Dropped before the abort, so that signals raised by it find nothing to answer.
    operation_.reset();
    socket_.abort();
}

Task<bool> PrinterSocket::open(const QString& host, quint16 port, Duration timeout)
{
    close();
    // Must come before the connection attempt, since a failure reported at once needs an operation
    // to finish.
    auto answer = begin(timeout);
    if (host.isEmpty())
        finish(false);
    else
        socket_.connectToHost(host, port);
    return answer;
}

Task<bool> PrinterSocket::write(const QByteArray& bytes, Duration timeout)
{
    // A second write is refused without disturbing the one under way.
    if (!isOpen() || operation_)
        return ready(false);
    auto answer = begin(timeout);
    const qint64 taken = socket_.write(bytes);
    // No `bytesWritten` follows when nothing was taken. An empty array gives 0 == 0 and succeeds,
    // an error gives -1 and fails.
    if (taken <= 0)
        finish(taken == bytes.size());
    return answer;
}

void PrinterSocket::close()
{
    finish(false);
    socket_.abort();
}

Task<bool> PrinterSocket::begin(Duration timeout)
{
    // A timeout also drops the connection, so a half-sent receipt is not continued by the next
    // write.
    timeout_.start(timeout, [this] { close(); });
    return operation_.emplace().answer.task();
}

void PrinterSocket::finish(bool succeeded)
{
    timeout_.stop();
    if (const auto operation = std::exchange(operation_, std::nullopt))
        post(&socket_, [answer = operation->answer, succeeded] { answer.complete(succeeded); });
}

} // namespace dg
