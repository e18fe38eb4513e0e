#pragma once

#include "base/clock.h"

#include <QByteArray>
#include <QUrl>

#include <stdexcept>

class QNetworkAccessManager;

namespace dg {

/// Header names are compared without regard to case.
class HttpHeaders {
public:
    using Entry = std::pair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries) : entries_(entries) {}

    std::optional<QString> value(const QString& name) const;
    void set(const QString& name, const QString& value);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    std::optional<QByteArray> body;
    Duration connectTimeout = 15s;
    /// The longest silence while sending, and while receiving.
    Duration sendTimeout = 30s;
    Duration receiveTimeout = 30s;
    /// For hosts that are not ours, which could otherwise drip an answer for ever.
    std::optional<Duration> totalTimeout;
    qint64 maxBodySize = 256 << 20;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status < 300; }
};

/// No whole answer arrived.
struct HttpError : std::runtime_error {
    enum class Kind { timeout, connection, certificate, cancelled, tooLarge, invalidRequest };

    HttpError(Kind kind, const char* what) : runtime_error(what), kind(kind) {}

    Kind kind;
};

/// Sends a request over http or https and nothing else. It follows no redirect, keeps no cookie, and sends a body once.
class HttpClient : public Shared {
public:
    ~HttpClient() override;

    /// An answer of any status, or `HttpError`.
    virtual Task<HttpResponse> send(const HttpRequest& request);

private:
    QNetworkAccessManager* manager_ = nullptr;
};

} // namespace dg
