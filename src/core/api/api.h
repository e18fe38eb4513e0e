#pragma once

#include "base/http.h"
#include "base/json.h"
#include "core/api/api_session.h"
#include "core/errors/failure.h"

namespace dg {

struct ApiConfig {
    QString baseUrl;
    Duration connectTimeout = 15s;
    Duration sendTimeout = 30s;
    Duration receiveTimeout = 30s;

    static ApiConfig forOrigin(const QString& origin) { return {origin + "/mobile-service/v1"}; }
};

/// Hears, after every request, whether the service could be reached.
class ApiObserver {
public:
    virtual ~ApiObserver() = default;

    virtual void reportReachable() = 0;
    virtual void reportFailure(const Failure& failure, std::optional<Duration> retryAfter) = 0;
};

enum class NetworkMethod { get, post, remove };

/// A path below the base address, or an absolute address.
struct ApiPath {
    ApiPath(const char* path) : text(path) {}
    ApiPath(QString path) : text(std::move(path)) {}
    /// `prefix` followed by the id as one segment. An id that cannot be one makes the request fail unsent.
    static ApiPath withId(const QString& prefix, const QString& id);

    QString text;
    bool isValid = true;
};

struct ApiOptions {
    /// False sends no token and no store, and a 401 does not end the session.
    bool auth = true;
    /// The JSON body. An object loses its null entries.
    Json data;
    /// An object of query parameters. Null entries are left out.
    Json query;
    HttpHeaders headers;
};

template <class T>
struct ApiAnswer {
    /// Nothing for a 304.
    std::optional<T> body;
    HttpHeaders headers;
};

/// The only way to the service. Every error comes out as a `Failure`.
class Api : public Shared {
public:
    Api(ApiConfig config, std::shared_ptr<ApiSession> session,
        std::shared_ptr<HttpClient> http = std::make_shared<HttpClient>());

    const QString& baseUrl() const { return config_.baseUrl; }

    template <class Parse, class T = std::invoke_result_t<Parse, const Json&>>
    Task<T> req(Parse parse, NetworkMethod method, ApiPath path, ApiOptions options = {})
    {
        return read<T>(parse, send(method, std::move(path), std::move(options), false));
    }

    /// The same for an answer that may be large: `parse` runs on a worker thread and must touch nothing else.
    template <class Parse, class T = std::invoke_result_t<Parse, const Json&>>
    Task<T> reqLarge(Parse parse, NetworkMethod method, ApiPath path, ApiOptions options = {})
    {
        return readOnWorker<T>(parse, send(method, std::move(path), std::move(options), false));
    }

    /// A conditional download. It may be large, so `parse` runs on a worker thread and must touch nothing else.
    template <class Parse, class T = std::invoke_result_t<Parse, const Json&>>
    Task<ApiAnswer<T>> reqWithHeaders(Parse parse, ApiPath path, HttpHeaders headers, Json query)
    {
        return download<T>(parse, reqBytes(std::move(path), std::move(headers), std::move(query)));
    }

    /// The same for an answer that is too large to parse whole: its bytes, unread.
    Task<HttpResponse> reqBytes(ApiPath path, HttpHeaders headers, Json query)
    {
        return send(NetworkMethod::get, std::move(path), {.query = std::move(query), .headers = std::move(headers)},
                    true);
    }

    template <class Record>
    Task<Record> get(ApiPath path, Json query = {})
    {
        return req(Record::fromJson, NetworkMethod::get, std::move(path), {.query = std::move(query)});
    }

    template <class Record>
    Task<Record> post(ApiPath path, Json data = {})
    {
        return req(Record::fromJson, NetworkMethod::post, std::move(path), {.data = std::move(data)});
    }

    template <class Record>
    Task<Record> remove(ApiPath path)
    {
        return req(Record::fromJson, NetworkMethod::remove, std::move(path));
    }

    static Json cleanQuery(const Json& query) { return withoutNulls(query); }

    std::weak_ptr<ApiObserver> observer;

private:
    template <class T>
    using Parser = std::function<T(const Json&)>;

    Task<HttpResponse> send(NetworkMethod method, ApiPath path, ApiOptions options, bool acceptNotModified);
    Task<HttpRequest> prepare(NetworkMethod method, ApiPath path, ApiOptions options);
    void observe(const std::exception_ptr& failure, const HttpResponse* response) const;

    static void decode(const HttpResponse& response, const std::function<void(const Json&)>& parse);
    static Task<> decodeOnWorker(HttpResponse response, std::function<void(const Json&)> parse);

    template <class T>
    static Task<T> read(Parser<T> parse, Task<HttpResponse> answer)
    {
        std::optional<T> result;
        decode(co_await std::move(answer), [&](const Json& body) { result.emplace(parse(body)); });
        co_return std::move(*result);
    }

    template <class T>
    static Task<T> readOnWorker(Parser<T> parse, Task<HttpResponse> answer)
    {
        const auto result = std::make_shared<std::optional<T>>();
        co_await decodeOnWorker(co_await std::move(answer),
                                [parse, result](const Json& body) { result->emplace(parse(body)); });
        co_return std::move(**result);
    }

    template <class T>
    static Task<ApiAnswer<T>> download(Parser<T> parse, Task<HttpResponse> answer)
    {
        const HttpResponse response = co_await std::move(answer);
        const auto result = std::make_shared<std::optional<T>>();
        if (response.status != 304)
            co_await decodeOnWorker(response, [parse, result](const Json& body) { result->emplace(parse(body)); });
        co_return ApiAnswer<T>{std::move(*result), response.headers};
    }

    ApiConfig config_;
    std::shared_ptr<ApiSession> session_;
    std::shared_ptr<HttpClient> http_;
    SingleFlight<> pendingSessionEnd_;
};

/// The answer's "retry-after" where it is a whole number of seconds.
std::optional<Duration> retryAfterOf(const HttpResponse& response);

/// For a query or a body: an empty text is left out like a missing one.
std::optional<QString> unlessEmpty(const std::optional<QString>& text);

} // namespace dg
