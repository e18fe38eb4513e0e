/*
 * Carries the offline traffic: downloads of catalogue, customers and stocks, and uploads of sales
 * and holds. Each request names its store in the "Storeid" header, taken from the argument.
 * Downloads of customers and stocks share one helper, while the catalogue has its own path because
 * it works with an etag and raw bytes.
 */
#include "repository/r_offline/ri_offline.h"

#include "base/worker.h"
#include "core/api/api.h"
#include "core/api/app_url.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_pos/model/sale_result.h"

namespace dg {
namespace {

// Gives null for 0 or less, which stands for a request without a starting version.
Json unlessZero(qint64 version)
{
    return version > 0 ? Json(version) : Json();
}

} // namespace

// The etag is sent only when it is not empty. The one from the answer is returned even when the
// body is not.
Task<CatalogFetch> RIOffline::catalog(QString storeId, qint64 since, std::optional<QString> etag)
{
    HttpHeaders headers{{"Storeid", storeId}};
    if (unlessEmpty(etag))
        headers.set("If-None-Match", *etag);
    const HttpResponse response =
        co_await api_->reqBytes("/app/pos/offline/catalog", headers, {{"since", unlessZero(since)}});

    CatalogFetch fetch{.etag = response.headers.value("etag")};
    // Covers the awaited parse too, because an exception thrown in the worker comes out at the
    // co_await. Callers thus see ParseFailure instead of JsonError.
    try {
        // Status 304 means the caller's copy is current, so body stays unset. Otherwise the text
        // is parsed on a worker, which captures its own copy.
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

// Unlike the other downloads, this one sends since as it is, so a 0 goes out as 0.
Task<Json> RIOffline::stocks(QString storeId, qint64 since)
{
    return download("/app/pos/offline/stocks", storeId, {{"since", since}});
}

Task<SyncBatch> RIOffline::syncBatch(QString storeId, QString deviceCode, Json transactions, Json customers)
{
    Json body{{"device_code", deviceCode}, {"transactions", std::move(transactions)}};
    // The key is left out entirely when there are no new customers to send.
    if (!customers.empty())
        body["customers"] = std::move(customers);
    // Its answer holds every stock of the store.
    return api_->reqLarge(SyncBatch::fromJson, NetworkMethod::post, "/app/pos/transactions/sync",
                          {.data = std::move(body), .headers = {{"Storeid", storeId}}});
}

// The key must be the one first used for this hold: it goes out as the Idempotency-Key, by which a
// repeat can be recognised.
Task<std::optional<QString>> RIOffline::repeatHold(QString storeId, QString key, Json body)
{
    const SaleResult answer =
        co_await api_->req(SaleResult::fromJson, NetworkMethod::post, "/app/pos/transactions/create",
                           {.data = std::move(body), .headers = {{"Idempotency-Key", key}, {"Storeid", storeId}}});
    // An answer without detail names no order and gives nothing; absent details are read as an
    // empty record.
    co_return answer.detail ? answer.detail->details.orEmpty().id.plain() : std::nullopt;
}

Task<> RIOffline::removeHeldOrder(QString storeId, QString id)
{
    co_await api_->req(MainStatusModel::fromJson, NetworkMethod::remove, AppPosUrl::removeBill(id),
                       {.headers = {{"Storeid", storeId}}});
}

// The decoder insists on a JSON object. If the answer has no body, the caller gets an empty object
// and not null, so keys can be looked up either way.
Task<Json> RIOffline::download(QString path, QString storeId, Json query)
{
    auto answer = co_await api_->reqWithHeaders([](const Json& body) -> Json { return asObject(body); }, path,
                                                {{"Storeid", storeId}}, std::move(query));
    co_return std::move(answer.body).value_or(Json::object());
}

} // namespace dg
