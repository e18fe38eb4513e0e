/*
 * Decodes the answer to an upload of offline sales. SyncBatch::fromJson walks the results and
 * customers and leaves each result to SyncItemResult::fromJson. Null lists count as empty, and
 * missing optional values stay unset.
 */
#include "repository/r_offline/model/sync_batch.h"

namespace dg {
namespace {

std::optional<QString> textOrNull(const Json& json, std::string_view key)
{
    const Json& value = member(json, key);
    return value.is_null() ? std::nullopt : std::optional(asText(value));
}

/// Null, which has no elements, or a list.
const Json& listOrNull(const Json& json, std::string_view key)
{
    const Json& value = member(json, key);
    return value.is_null() ? value : asArray(value);
}

} // namespace

// A null status becomes "failed", which is neither "created" nor "duplicate" and so counts as a
// refusal.
SyncItemResult SyncItemResult::fromJson(const Json& json)
{
    SyncItemResult result{.clientId = textOf(json, "client_id"),
                          .status = anyToString(member(json, "status")).value_or("failed"),
                          .transactionId = textOrNull(json, "transaction_id"),
                          .invoiceNo = textOrNull(json, "invoice_no"),
                          .reason = textOrNull(json, "reason"),
                          .retryable = isTrue(member(json, "retryable"))};
    // The value is dropped; the call remains so that a ref_no of the wrong type is treated like
    // any other bad text.
    textOrNull(json, "ref_no"); // only its type matters
    // A code without a text form is kept as "null", so the number of conflicts is preserved.
    for (const Json& code : listOrNull(json, "conflicts"))
        result.conflicts.append(anyToString(code).value_or("null"));
    return result;
}

SyncBatch SyncBatch::fromJson(const Json& json)
{
    SyncBatch batch;
    // The check that the answer is an object happens here, before the other keys are read.
    for (const Json& result : objectsOf(listOrNull(asObject(json), "results")))
        batch.results.push_back(SyncItemResult::fromJson(result));
    for (const Json& customer : objectsOf(listOrNull(json, "customers"))) {
        // Without an id there is nothing to rewrite the unsent sales to.
        if (const QString id = textOf(customer, "id"); !id.isEmpty())
            batch.customers.push_back({textOf(customer, "client_id"), id});
    }
    // Anything but a list leaves stocks unset, whereas an empty list is kept as a set value, so
    // the caller can tell the two apart.
    if (const Json& stocks = member(json, "stocks"); stocks.is_array())
        batch.stocks.emplace(stocks);
    batch.stockCursor = ifInteger(member(json, "stock_cursor"));
    return batch;
}

} // namespace dg
