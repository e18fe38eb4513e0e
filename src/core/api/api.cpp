/*
 * Builds an HTTP request from a method, a path and options, sends it, and turns a transport error
 * or a refused status into a thrown failure. `send` awaits `prepare`, then the client, and reports
 * to `observer` what the outcome says about reaching the service. The body stays raw bytes until
 * `decode` parses it, either on the calling thread or, through `decodeOnWorker`, on the shared
 * worker.
 */
#include "core/api/api.h"

#include "base/worker.h"
#include "core/errors/transport_failure.h"

namespace dg {
namespace {

QByteArray verb(NetworkMethod method)
{
    switch (method) {
    case NetworkMethod::post: return "POST";
    case NetworkMethod::remove: return "DELETE";
    case NetworkMethod::get: break;
    }
    return "GET";
}

// By hand: QUrlQuery would leave "+" and "%41" as they are, and the service would read other text than was typed.
QByteArray encodeQuery(const Json& query)
{
    QByteArray encoded;
    for (const auto& [key, value] : query.items()) {
        // The first pair gets "?" and the later ones "&": {"a": 1, "b": "x y"} becomes
        // "?a=1&b=x%20y". No entries give an empty text, without a "?".
        encoded += encoded.isEmpty() ? '?' : '&';
        encoded +=
            QByteArray::fromStdString(key).toPercentEncoding() + '=' + QUrl::toPercentEncoding(*anyToString(value));
    }
    return encoded;
}

} // namespace

ApiPath ApiPath::withId(const QString& prefix, const QString& id)
{
    ApiPath path(prefix + QUrl::toPercentEncoding(id));
    // Encoding keeps an id with a slash in one segment, "a/b" as "a%2Fb", but leaves dots alone,
    // and a URL reads "." and ".." as steps between directories. The path is only marked here;
    // `prepare` throws.
    path.isValid = !id.isEmpty() && id != "." && id != "..";
    return path;
}

Api::Api(ApiConfig config, std::shared_ptr<ApiSession> session, std::shared_ptr<HttpClient> http)
    : config_(std::move(config)), session_(std::move(session)), http_(std::move(http))
{}

Task<HttpRequest> Api::prepare(NetworkMethod method, ApiPath path, ApiOptions options)
{
    // Refused before it is sent: the service has said nothing, so its answer is not to blame.
    if (!path.isValid)
        throw ClientFailure("ID data tidak valid.");
    const bool isAbsolute = path.text.startsWith("https://") || path.text.startsWith("http://");
    const QString address = isAbsolute ? path.text : config_.baseUrl + path.text;

    // Id and query are already percent-encoded, so the address is read as encoded text; encoding
    // it again would turn "%2F" into "%252F".
    HttpRequest request{.method = verb(method),
                        .url = QUrl::fromEncoded(address.toUtf8() + encodeQuery(cleanQuery(options.query))),
                        .headers = options.headers,
                        .connectTimeout = config_.connectTimeout,
                        .sendTimeout = config_.sendTimeout,
                        .receiveTimeout = config_.receiveTimeout};
    request.headers.set("Accept", "application/json");
    request.headers.set("Systemlang", session_->language());
    if (!options.data.is_null()) {
        request.body = dumpJson(options.data.is_object() ? cleanQuery(options.data) : options.data);
        request.headers.set("Content-Type", "application/json");
    }
    if (options.auth) {
        // The store of the moment of asking: it may change while the token is read.
        if (const auto storeId = unlessEmpty(session_->storeId()); storeId && !request.headers.value("Storeid"))
            request.headers.set("Storeid", *storeId);
        if (const auto token = unlessEmpty(co_await session_->token()))
            request.headers.set("Authorization", "Bearer " + *token);
    }
    co_return request;
}

Task<HttpResponse> Api::send(NetworkMethod method, ApiPath path, ApiOptions options, bool acceptNotModified)
{
    // Read now, because `options` is moved away on the next line and the 401 check still needs it.
    const bool auth = options.auth;
    const HttpRequest request = co_await prepare(method, std::move(path), std::move(options));

    HttpResponse response;
    try {
        response = co_await http_->send(request);
    } catch (const HttpError& error) {
        const auto failure = mapTransportError(error);
        // Without a response there is no "retry-after" to pass on, and `observe` cannot report the
        // service as reachable.
        observe(failure, nullptr);
        std::rethrow_exception(failure);
    }

    if (response.isSuccess() || (acceptNotModified && response.status == 304)) {
        if (const auto guard = observer.lock())
            guard->reportReachable();
        co_return response;
    }
    // Awaited before the failure is thrown, so the caller resumes after the attempt to end the
    // session. `attempt` holds back an error from that, and the caller still gets the failure of
    // the 401.
    if (response.status == 401 && auth)
        co_await attempt(pendingSessionEnd_.run([this] { return session_->onUnauthorized(); }));
    const auto failure = fromResponse(response);
    observe(failure, &response);
    std::rethrow_exception(failure);
}

void Api::observe(const std::exception_ptr& error, const HttpResponse* response) const
{
    const auto guard = observer.lock();
    if (!guard)
        return;
    // An `exception_ptr` shows its type only when rethrown. An error status that does not count as
    // unreachable still proves that the service answered, so it is reported as reachable.
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        if (isServerUnreachable(failure))
            guard->reportFailure(failure, response ? retryAfterOf(*response) : std::nullopt);
        else if (response)
            guard->reportReachable();
    }
}

void Api::decode(const HttpResponse& response, const std::function<void(const Json&)>& parse)
{
    try {
        // An empty body reaches `parse` as a null JSON value. A `Failure` thrown in here keeps its
        // type; any other exception becomes a `ParseFailure`.
        parse(response.body.isEmpty() ? Json() : parseJson(response.body));
    } catch (const Failure&) {
        throw;
    } catch (...) {
        throw ParseFailure();
    }
}

Task<> Api::decodeOnWorker(HttpResponse response, std::function<void(const Json&)> parse)
{
    // The job owns the response and the parser, since it runs on another thread after this
    // function has returned.
    return Worker::shared().run(
        [response = std::move(response), parse = std::move(parse)] { decode(response, parse); });
}

std::optional<Duration> retryAfterOf(const HttpResponse& response)
{
    bool isWhole = false;
    // A missing header or an HTTP date fails the conversion and gives nothing, while "0" gives a
    // duration of zero.
    const int seconds = response.headers.value("retry-after").value_or(QString()).trimmed().toInt(&isWhole);
    return isWhole ? std::optional<Duration>(std::chrono::seconds(seconds)) : std::nullopt;
}

std::optional<QString> unlessEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace dg
