#include "base/http.h"

#include "base/event_loop.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstring>

namespace dg {
namespace {

using Kind = HttpError::Kind;

/// A body that cannot be rewound. Qt would otherwise send a request again, unasked, when its connection drops.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return bytes_.size() - position_ + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 size = std::min<qint64>(maxSize, bytes_.size() - position_);
        if (size == 0 && maxSize > 0)
            return -1;
        std::memcpy(data, bytes_.constData() + position_, std::size_t(size));
        position_ += size;
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray bytes_;
    qint64 position_ = 0;
};

bool isSendable(const HttpRequest& request)
{
    const auto hasControl = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
    };
    const QString scheme = request.url.scheme();
    return request.url.isValid() && (scheme == "http" || scheme == "https") && !request.url.host().isEmpty()
           && std::ranges::none_of(request.headers, [&](const HttpHeaders::Entry& header) {
                  return hasControl(header.first) || hasControl(header.second);
              });
}

QNetworkRequest networkRequest(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt would take a large catalogue, which compresses very well, for an attack.
    result.setDecompressedSafetyCheckThreshold(request.maxBodySize);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name.toUtf8(), value.toUtf8());
    if (request.body) {
        result.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        result.setHeader(QNetworkRequest::ContentLengthHeader, request.body->size());
    } else if (request.method == "POST") {
        // Some servers refuse a POST that states no length.
        result.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    }
    return result;
}

/// One request on its way. It times the phases itself, because Qt's own time-out looks like an abort.
class Exchange final : public QObject {
public:
    Exchange(QNetworkReply* reply, const HttpRequest& request)
        : QObject(reply), reply_(reply), unsent_(request.body ? request.body->size() : 0)
    {
        allow(request.connectTimeout);
        if (request.totalTimeout)
            deadline_.start(*request.totalTimeout, [this] { fail(Kind::timeout, "the answer took too long"); });

        const auto progress = [this, request] { allow(unsent_ > 0 ? request.sendTimeout : request.receiveTimeout); };
        // In spite of its name, this signal comes when the headers are out and the body may not be.
        connect(reply, &QNetworkReply::requestSent, this, progress);
        // The total that comes with this signal is, for a sequential body, only what was sent so far.
        connect(reply, &QNetworkReply::uploadProgress, this, [this, progress, size = unsent_](qint64 sent) {
            if (sent <= 0)
                return;
            unsent_ = size - sent;
            progress();
        });
        // A large answer is taken in small pieces and never moved, so that the window keeps drawing meanwhile.
        reply->setReadBufferSize(256 << 10);
        connect(reply, &QNetworkReply::readyRead, this, [this, request] {
            allow(request.receiveTimeout);
            if (body_.isEmpty()) {
                const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                body_.reserve(std::clamp<qint64>(announced, 0, request.maxBodySize));
            }
            body_ += reply_->readAll();
            if (body_.size() > request.maxBodySize)
                fail(Kind::tooLarge, "the answer is too large");
        });
        connect(reply, &QNetworkReply::finished, this, [this] { finish(); });
    }

    Completer<HttpResponse> completer;

private:
    void allow(Duration silence)
    {
        silence_.start(silence, [this] { fail(Kind::timeout, "the server is silent"); });
    }

    void finish()
    {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = reply_->error();
        // A body that was cut off arrives as a success with an error beside it.
        if (error == QNetworkReply::NoError || status >= 300)
            return succeed(status);
        switch (error) {
        case QNetworkReply::SslHandshakeFailedError: return fail(Kind::certificate, "the TLS handshake failed");
        case QNetworkReply::TimeoutError: return fail(Kind::timeout, "the connection timed out");
        case QNetworkReply::OperationCanceledError: return fail(Kind::cancelled, "the request was cancelled");
        default: return fail(Kind::connection, "the connection failed");
        }
    }

    void succeed(int status)
    {
        HttpResponse response{.status = status, .body = std::move(body_)};
        if (reply_->isOpen())
            response.body += reply_->readAll();
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            response.headers.set(QString::fromLatin1(name), QString::fromUtf8(value));
        end().complete(std::move(response));
    }

    void fail(Kind kind, const char* what) { end().fail(std::make_exception_ptr(HttpError(kind, what))); }

    Completer<HttpResponse> end()
    {
        silence_.stop();
        deadline_.stop();
        work_.reset();
        reply_->disconnect(this);
        if (reply_->isRunning())
            reply_->abort();
        reply_->deleteLater();
        return completer;
    }

    QNetworkReply* reply_;
    qint64 unsent_;
    QByteArray body_;
    Timer silence_;
    Timer deadline_;
    std::optional<PendingWork> work_{std::in_place};
};

} // namespace

std::optional<QString> HttpHeaders::value(const QString& name) const
{
    for (const auto& [key, value] : entries_) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

void HttpHeaders::set(const QString& name, const QString& value)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
    entries_.emplace_back(name, value);
}

HttpClient::~HttpClient()
{
    if (!manager_)
        return;
    // Later, because the last answer may be what releases this client, from inside a signal of its reply.
    for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>())
        reply->blockSignals(true);
    manager_->deleteLater();
}

Task<HttpResponse> HttpClient::send(const HttpRequest& request)
{
    if (!isSendable(request)) {
        const Completer<HttpResponse> refusal;
        refusal.fail(std::make_exception_ptr(HttpError(Kind::invalidRequest, "unsafe address or header")));
        return refusal.task();
    }
    // Made on first use: it is slow to start, and the first frame should not wait for it.
    if (!manager_)
        manager_ = new QNetworkAccessManager;

    auto* body = request.body ? new OneShotBody(*request.body) : nullptr;
    QNetworkReply* reply = manager_->sendCustomRequest(networkRequest(request), request.method, body);
    if (body)
        body->setParent(reply);
    return (new Exchange(reply, request))->completer.task();
}

} // namespace dg
