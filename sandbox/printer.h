#pragma once

#include <QTcpServer>

#include <functional>

namespace dg::sandbox {

/// A network receipt printer on 127.0.0.1.
class Printer {
public:
    struct Receipt {
        QByteArray bytes;
        /// What the paper would show.
        QString text;
    };

    /// Port 0 takes a free one. Throws when the port is taken.
    explicit Printer(quint16 port = 0, std::function<void(const QString&)> show = {});
    ~Printer();

    quint16 port() const { return port_; }
    /// Hangs up, and refuses every connection from now on.
    void switchOff();

    /// Oldest first. A receipt ends with a feed of four lines or more, or with its connection.
    std::vector<Receipt> receipts;
    int connections = 0;

private:
    void accept(QTcpSocket* socket);

    std::function<void(const QString&)> show_;
    QTcpServer server_;
    quint16 port_ = 0;
};

} // namespace dg::sandbox
