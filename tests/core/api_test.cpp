/*
 * Sends requests through the Api to a sandbox service and checks both what arrived there and which
 * value or failure came back. Most tests script the answer for one path, make the request and
 * compare the recorded request, the failure's type or the message. The fixture's session supplies
 * token and store and counts how often it was ended, while an observer records what each exchange
 * said about the service being there.
 */
#include "core/api/app_url.h"
#include "support/service_test.h"

namespace dg::test {
namespace {

using sandbox::Response;

// Passed as the parser, so that a test sees the answer's JSON unchanged.
Json whole(const Json& json)
{
    return json;
}

struct Guard final : ApiObserver {
    void reportReachable() override { heard.append("reachable"); }
    void reportFailure(const Failure&, std::optional<Duration> retryAfter) override
    {
        // Dividing by 1s gives a plain number of seconds, so a delay of two minutes is recorded as
        // "retry in 120".
        heard.append(retryAfter ? QString("retry in %1").arg(*retryAfter / 1s) : "unreachable");
    }

    QStringList heard;
};

struct Controller : Shared {
    // The api is taken by value so that the coroutine's frame owns a reference for as long as the
    // request runs.
    Task<> load(std::shared_ptr<Api> api)
    {
        answer = co_await api->req(whole, NetworkMethod::get, "/app/settings/stores");
    }

    Json answer;
};

struct Page : QObject {
    Task<> open(Task<> loading)
    {
        co_await loading;
        setObjectName("loaded");
    }
};

} // namespace

class ApiTest : public ServiceTest {
protected:
    ApiTest() { answerWith(Json::object()); }

    void answerWith(Response response) { service.inject(Fault::answer("/thing", std::move(response))); }
    Task<Json> get(ApiPath path = "/thing", ApiOptions options = {})
    {
        return api->req(whole, NetworkMethod::get, std::move(path), std::move(options));
    }
};

TEST_F(ApiTest, SendsTheSessionAndLeavesOutNulls)
{
    // Nulls must vanish at any depth, which leaves "in" as an empty object. The plus sign and
    // "%41" have to arrive as typed, not as a space and an "A".
    await(api->req(
        whole, NetworkMethod::post, "/thing",
        {.data = R"({"z":1,"a":null,"in":{"b":null}})"_js, .query = R"({"q":"a+b %41","n":null,"on":true})"_js}));

    const auto request = lastRequest();
    EXPECT_EQ(request.path, "/mobile-service/v1/thing");
    EXPECT_EQ(request.body, R"({"z":1,"in":{"b":null}})");
    EXPECT_EQ(request.query, (QMap<QString, QString>{{"q", "a+b %41"}, {"on", "true"}}));
    for (const auto& [name, value] : HttpHeaders{{"Accept", "application/json"},
                                                 {"Systemlang", "id"},
                                                 {"Storeid", "store-1"},
                                                 {"Authorization", "Bearer " + *session->bearer}})
        EXPECT_EQ(request.headers.value(name), value);
}

TEST_F(ApiTest, AGuestSendsNoSessionAndACallersStoreIsKept)
{
    await(get("/thing", {.auth = false}));
    EXPECT_FALSE(lastRequest().headers.value("Authorization"));
    EXPECT_FALSE(lastRequest().headers.value("Storeid"));

    session->bearer = "";
    await(get("/thing", {.headers = {{"storeid", "other"}}}));
    EXPECT_FALSE(lastRequest().headers.value("Authorization"));
    // The caller wrote the name in lower case, so the session's store must give way whatever the
    // case of the header's name.
    EXPECT_EQ(lastRequest().headers.value("Storeid"), "other");
}

TEST_F(ApiTest, NoIdOrHeaderCanChangeTheRequest)
{
    for (const char* id : {"", ".", ".."})
        EXPECT_EQ(failureOf<ClientFailure>(get(ApiPath::withId("/thing/", id))).message, "ID data tidak valid.");
    // The line break would start a second header, so the request has to fail before anything
    // reaches the service.
    session->store = "1\r\nX-Admin: yes";
    failureOf(get());
    EXPECT_TRUE(service.requests().empty());

    session->store.reset();
    // The slash becomes %2F, which keeps the ID within one path segment. The percent sign is
    // encoded too, so "%2e" arrives as "%252e" and a single decoding does not turn it into a dot.
    await(get(ApiPath::withId("/thing/", "../a b?c#%2e")));
    EXPECT_EQ(lastRequest().path, "/mobile-service/v1/thing/..%2Fa%20b%3Fc%23%252e");
}

TEST_F(ApiTest, TurnsEachRefusalIntoItsMessage)
{
    // A blank message gives way to the first field error in the order sent: "A" of z, although a
    // sorts before it. Values that are not text, such as the 5 of "n" or the 1 in the list of the
    // 302 case, are no field errors. For 401 and 500 the server's own message is not shown.
    const struct {
        int status;
        const char* body;
        const char* message;
        FieldErrors fields;
    } cases[]{
        {422, R"({"message":" ","errors":{"z":["A"],"a":["B"]}})", "A", {{"z", "A"}, {"a", "B"}}},
        {422, R"({"message":"Salah","errors":{"n":5,"e":"","t":"T"}})", "Salah", {{"t", "T"}}},
        {404, "<html>", "Permintaan ditolak server (kode 404)."},
        {429, "", "Terlalu banyak percobaan. Coba lagi beberapa saat lagi."},
        {302, R"({"errors":{"a":[1]}})", "Permintaan ditolak server (kode 302)."},
        {304, "", "Permintaan ditolak server (kode 304)."},
        {401, R"({"message":"x"})", "Sesi Anda berakhir. Silakan masuk kembali."},
        {500, R"({"message":"SQLSTATE"})", "Terjadi kesalahan pada server. Coba lagi beberapa saat lagi."},
    };
    // Following the redirect or answering the challenge would add requests, and the count after
    // the loop would no longer equal the number of cases.
    const HttpHeaders baits{{"Location", service.origin() + "/elsewhere"}, {"WWW-Authenticate", "Basic realm=\"x\""}};
    for (const auto& [status, body, message, fields] : cases) {
        SCOPED_TRACE(status);
        answerWith(Response::raw(status, body, baits));
        auto outcome = await(attempt(api->req(whole, NetworkMethod::post, "/thing", {.data = Json::object()})));
        EXPECT_EQ(messageOf(outcome.error), message);
        EXPECT_EQ(outcome.failedWith<Failure>()->statusCode, status);
        // Field errors are compared only where the outcome is a ClientFailure; other failure types
        // are judged by message and status.
        if (const auto refusal = outcome.failedWith<ClientFailure>())
            EXPECT_EQ(refusal->fieldErrors, fields);
    }
    EXPECT_EQ(service.requests().size(), std::size(cases));
}

TEST_F(ApiTest, AnUnreadableAnswerIsAParseFailure)
{
    // Well-formed but 200,000 levels deep, which can exhaust the stack of code that recurses once
    // per level. Of the others, 1e999 does not fit a double and the byte 0xFF is not valid UTF-8.
    const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
    for (const QByteArray& body : QByteArrayList{"<html>", R"({"a":1e999})", "\"\xff\"", deep}) {
        answerWith(Response::raw(200, body));
        failureOf<ParseFailure>(get());
        failureOf<ParseFailure>(api->reqWithHeaders(whole, "/thing", {}, {}));
    }
}

TEST_F(ApiTest, ThreeRefusedTokensAtOnceEndTheSessionOnce)
{
    // Held open so that the three refusals overlap while the session is still ending.
    const Completer<> ending;
    session->ending = ending.task();
    answerWith({Json::object(), 401});
    // A 401 for a request sent without the session says nothing about the token, so it must not
    // end the session.
    failureOf<UnauthorizedFailure>(get("/thing", {.auth = false}));
    EXPECT_EQ(session->ends, 0);

    const Task<Json> requests[]{get(), get(), get()};
    idle();
    // No caller may see its failure before the session has ended.
    EXPECT_TRUE(std::ranges::none_of(requests, &Task<Json>::isDone));
    ending.complete();

    for (const auto& request : requests)
        failureOf<UnauthorizedFailure>(request);
    EXPECT_EQ(session->ends, 1);
    failureOf<UnauthorizedFailure>(get());
    EXPECT_EQ(session->ends, 2);
}

TEST_F(ApiTest, TellsTheObserverWhetherTheServiceIsThere)
{
    const auto guard = std::make_shared<Guard>();
    api->observer = guard;
    const auto busy = [](const char* retryAfter) { return Response(Json(), 503, {{"Retry-After", retryAfter}}); };
    // A 422 still proves that the service is there. A Retry-After in seconds yields a delay, while
    // one written as a date yields none and is reported as plain unreachable.
    for (const Response& response :
         {Response(Json()), Response(Json(), 422), busy("120"), busy("Fri, 20 Mar 2026 04:00:00 GMT")}) {
        answerWith(response);
        await(attempt(get()));
    }
    service.inject(Fault::down());
    failureOf<ConnectionFailure>(get());
    service.inject(Fault::hold("/thing"));
    const auto unanswered = get();
    advance(30s);
    failureOf<TimeoutFailure>(unanswered);

    EXPECT_EQ(guard->heard,
              (QStringList{"reachable", "reachable", "retry in 120", "unreachable", "unreachable", "unreachable"}));
}

TEST_F(ApiTest, ADownloadThatHasNotChangedHasHeadersButNoBody)
{
    answerWith({R"({"version":2})"_js, 200, {{"ETag", "\"2\""}}});
    EXPECT_EQ(await(api->reqWithHeaders(whole, "/thing", {}, {})).body.value(), R"({"version":2})"_js);

    answerWith(Response::raw(304, {}, {{"ETag", "\"2\""}}));
    const auto answer = await(api->reqWithHeaders(whole, "/thing", {{"If-None-Match", "\"2\""}}, {}));
    // The 304 leaves the body unset, which differs from a body that holds null, while its headers
    // can still be read.
    EXPECT_FALSE(answer.body);
    EXPECT_EQ(answer.headers.value("etag"), "\"2\"");
}

TEST_F(ApiTest, APageAndItsControllerMayGoWhileTheirRequestIsUnderWay)
{
    service.inject(Fault::hold("/stores"));
    auto controller = std::make_shared<Controller>();
    const std::weak_ptr alive = controller;
    auto page = std::make_unique<Page>();
    // Moving the fixture's pointer leaves the coroutine to keep the Api alive; the fixture's own
    // api is null from here on.
    const auto loading = controller->load(std::move(api));
    const auto opening = page->open(loading);
    idle();

    page.reset();
    controller.reset();
    service.release();
    await(loading);

    // The load runs to its end without an outside owner and then frees its controller, while the
    // coroutine of the deleted page is not resumed.
    EXPECT_FALSE(opening.isDone());
    EXPECT_TRUE(alive.expired());
}

TEST(AppWebReportsUrl, ReplacesOnlyTheMobileBase)
{
    // The mobile segment is replaced and the closing slash dropped; another base loses just the
    // slash.
    EXPECT_EQ(AppWebReportsUrl::webBase("https://a.test/mobile-service/v1/"), "https://a.test/service/v1");
    EXPECT_EQ(AppWebReportsUrl::webBase("https://a.test/api/"), "https://a.test/api");
}

} // namespace dg::test
