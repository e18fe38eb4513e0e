#pragma once

#include "base/http.h"
#include "base/json.h"

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace dg::sandbox {

struct Request {
    QByteArray method;
    /// As it came, still percent-encoded.
    QString path;
    QMap<QString, QString> query;
    HttpHeaders headers;
    QByteArray body;

    /// Null for a body that is not JSON.
    Json json() const { return tryParseJson(body).value_or(Json()); }
};

struct Response {
    Response(const Json& json, int status = 200, HttpHeaders headers = {});
    static Response raw(int status, QByteArray body, HttpHeaders headers = {});

    int status;
    HttpHeaders headers;
    QByteArray body;
};

/// The way back to one client. Unlike a real server's, it can misbehave on purpose.
class Reply {
public:
    explicit Reply(QTcpSocket* socket) : socket_(socket) {}

    void send(const Response& response) const { write(response, response.body.size()); }
    /// Announces the whole body and hangs up halfway through it.
    void sendCutShort(const Response& response) const { write(response, response.body.size() / 2); }
    void drop() const;
    bool isOpen() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

private:
    void write(const Response& response, qsizetype bodySize) const;

    QPointer<QTcpSocket> socket_;
};

/// Just enough HTTP/1.1, on loopback: one request for each connection.
class HttpServer {
public:
    using Handler = std::function<void(const Request&, Reply)>;

    /// Port 0 takes a free one. Throws when the port is taken.
    HttpServer(quint16 port, Handler handler);
    ~HttpServer();

    quint16 port() const { return server_.serverPort(); }

private:
    void accept(QTcpSocket* socket);

    Handler handler_;
    QTcpServer server_;
};

} // namespace dg::sandbox
