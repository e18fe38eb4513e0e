#include "repository/r_offline/ri_offline.h"

#include "base/worker.h"
#include "core/api/api.h"

namespace dg {
namespace {

Json unlessZero(qint64 version)
{
    return version > 0 ? Json(version) : Json();
}

} // namespace

Task<CatalogFetch> RIOffline::catalog(QString storeId, qint64 since, std::optional<QString> etag)
{
    HttpHeaders headers{{"Storeid", storeId}};
    if (unlessEmpty(etag))
        headers.set("If-None-Match", *etag);
    const HttpResponse response =
        co_await api_->reqBytes("/app/pos/offline/catalog", headers, {{"since", unlessZero(since)}});

    CatalogFetch fetch{.etag = response.headers.value("etag")};
    try {
        if (response.status != 304)
            fetch.body = co_await Worker::shared().run([text = response.body] { return LargeJson(text); });
    } catch (const JsonError&) {
        throw ParseFailure();
    }
    co_return fetch;
}

Task<Json> RIOffline::customers(QString storeId, int page, qint64 since)
{
    return download("/app/pos/offline/customers", storeId,
                    {{"page", page}, {"limit", 500}, {"since", unlessZero(since)}});
}

Task<Json> RIOffline::stocks(QString storeId, qint64 since)
{
    return download("/app/pos/offline/stocks", storeId, {{"since", since}});
}

Task<SyncBatch> RIOffline::syncBatch(QString storeId, QString deviceCode, Json transactions, Json customers)
{
    Json body{{"device_code", deviceCode}, {"transactions", std::move(transactions)}};
    if (!customers.empty())
        body["customers"] = std::move(customers);
    // Its answer holds every stock of the store.
    return api_->reqLarge(SyncBatch::fromJson, NetworkMethod::post, "/app/pos/transactions/sync",
                          {.data = std::move(body), .headers = {{"Storeid", storeId}}});
}

Task<Json> RIOffline::download(QString path, QString storeId, Json query)
{
    auto answer = co_await api_->reqWithHeaders([](const Json& body) -> Json { return asObject(body); }, path,
                                                {{"Storeid", storeId}}, std::move(query));
    co_return std::move(answer.body).value_or(Json::object());
}

} // namespace dg
