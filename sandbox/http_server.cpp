#include "sandbox/http_server.h"

namespace dg::sandbox {
namespace {

QString formDecoded(QByteArray text)
{
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

/// Nothing until the whole request has arrived.
std::optional<Request> parse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    const QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList start = lines.first().split(' ');
    const QByteArrayList target = start.value(1).split('?');
    Request request{.method = start.first(), .path = target.first()};
    for (const QByteArray& pair : target.value(1).split('&')) {
        if (const qsizetype mark = pair.indexOf('='); mark > 0)
            request.query[formDecoded(pair.left(mark))] = formDecoded(pair.mid(mark + 1));
    }
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.set(line.left(colon), line.mid(colon + 1).trimmed());
    }

    const qsizetype length = request.headers.value("Content-Length").value_or("0").toLongLong();
    if (bytes.size() < headEnd + 4 + length)
        return std::nullopt;
    request.body = bytes.mid(headEnd + 4, length);
    return request;
}

} // namespace

Response::Response(const Json& json, int status, HttpHeaders headers)
    : status(status), headers(std::move(headers)), body(dumpJson(json))
{
    if (!this->headers.value("Content-Type"))
        this->headers.set("Content-Type", "application/json");
}

Response Response::raw(int status, QByteArray body, HttpHeaders headers)
{
    Response response(Json(), status, std::move(headers));
    response.body = std::move(body);
    return response;
}

void Reply::write(const Response& response, qsizetype bodySize) const
{
    if (!isOpen())
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Sandbox\r\nConnection: close\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name.toUtf8() + ": " + value.toUtf8() + "\r\n";
    socket_->write(head + "\r\n" + response.body.left(bodySize));
    socket_->disconnectFromHost();
}

void Reply::drop() const
{
    if (socket_)
        socket_->abort();
}

HttpServer::HttpServer(quint16 port, Handler handler) : handler_(std::move(handler))
{
    if (!server_.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            accept(socket);
    });
}

HttpServer::~HttpServer()
{
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->disconnect();
}

void HttpServer::accept(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, bytes = QByteArray()]() mutable {
        bytes += socket->readAll();
        if (const auto request = parse(bytes)) {
            bytes.clear();
            handler_(*request, Reply(socket));
        }
    });
}

} // namespace dg::sandbox
