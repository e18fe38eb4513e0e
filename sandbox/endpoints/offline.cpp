/*
 * Lets a device that sold offline catch up with the shop and hand in its sales. The GET routes
 * send what changed after the cursor in "since", with a new cursor for the next call, from change
 * logs kept in the store's SyncBook. The POST route takes customers first and sales after, because
 * a sale may name a customer by the id that the device made up. Each sale gets its own result, so
 * a refused one leaves the others recorded.
 */
#include "base/iso_time.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/catalog_json.h"
#include "sandbox/state/change_log.h"
#include "sandbox/state/checkout.h"

#include <QCryptographicHash>

namespace dg::sandbox {
namespace {

struct SyncBook {
    SyncBook(Shop&, Store&) {}

    ChangeLog products;
    ChangeLog stocks;
    ChangeLog customers;
    /// By the id that a device gave the customer.
    QMap<QString, QString> customerIds;
};

SyncBook& bookOf(const Call& call)
{
    return call.store().book<SyncBook>(call.shop);
}

Json stocksSince(const Call& call, qint64 cursor)
{
    Catalog& catalog = call.store().catalog;
    return bookOf(call).stocks.since(cursor, stocksJson(catalog), "variation_id", catalog.stockCursor).changed;
}

Response catalog(const Call& call)
{
    Catalog& catalog = call.store().catalog;
    auto products = bookOf(call).products.since(call.query("since").toLongLong(),
                                                jsonList(catalog.variations, variationJson), "id", catalog.version);
    // Stock goes out whole whatever "since" says, and is in the body before it is hashed, so a
    // change in stock alone gives a new tag.
    Json stocks = stocksSince(call, 0);

    Json body = termsJson(call.store());
    body["version"] = catalog.version;
    body["stocks"] = std::move(stocks);
    body["stock_cursor"] = catalog.stockCursor;
    // The version stands for the products, so the tag is the same for a delta and for the whole.
    const QString etag =
        '"' + QCryptographicHash::hash(dumpJson(body), QCryptographicHash::Sha256).toHex().left(24) + '"';
    if (call.request.headers.value("If-None-Match") == etag)
        return Response::raw(304, {}, {{"ETag", etag}});
    body["products"] = std::move(products.changed);
    body["deleted_products"] = std::move(products.deleted);
    return {body, 200, {{"ETag", etag}}};
}

Response customers(const Call& call)
{
    Store& store = call.store();
    const auto delta = bookOf(call).customers.since(
        call.query("since").toLongLong(), jsonList(store.customers, customerJson), "id", store.customersVersion);
    // At least 1, so that a missing or unreadable limit can't divide by zero below. The last page
    // rounds up: 45 changed customers at 20 a page give (45 + 19) / 20 = 3.
    const auto limit = std::size_t(std::max(1, call.query("limit").toInt()));
    Json body = call.page("customers", delta.changed);
    body.update({{"version", store.customersVersion},
                 {"deleted_customers", delta.deleted},
                 {"last_page", (delta.changed.size() + limit - 1) / limit}});
    return body;
}

Response stocks(const Call& call)
{
    const Json changed = stocksSince(call, call.query("since").toLongLong());
    return Json{{"stocks", changed}, {"stock_cursor", call.store().catalog.stockCursor}};
}

/// A known phone number is a known customer.
Json takeCustomer(const Call& call, const Json& sent)
{
    Store& store = call.store();
    const QString phone = textOf(sent, "phone");
    // An empty phone must match nobody, or a customer without a number would merge into the first
    // one that has none.
    const auto known =
        phone.isEmpty() ? store.customers.end() : std::ranges::find(store.customers, phone, &Customer::phone);
    const bool merged = known != store.customers.end();

    // A reference into the map: operator[] adds an empty entry for a new client_id, and the
    // assignments below fill it. When the same customer is sent again, both branches are skipped
    // and no second one is made.
    QString& id = bookOf(call).customerIds[textOf(sent, "client_id")];
    if (id.isEmpty() && merged) {
        id = known->id;
    } else if (id.isEmpty()) {
        id = call.shop.newId("customer");
        store.customers.push_back({.id = id,
                                   .name = textOf(sent, "name"),
                                   .phone = phone,
                                   .email = textOf(sent, "email"),
                                   .joined = call.shop.now().date()});
        // Moves the cursor on, so that the next customer delta can carry the newcomer.
        ++store.customersVersion;
    }
    return {{"client_id", member(sent, "client_id")}, {"id", id}, {"merged", merged}};
}

Json settled(const Sale& sale, const char* status, const QStringList& conflicts = {})
{
    return {{"client_id", sale.key},     {"status", status},      {"transaction_id", sale.id},
            {"invoice_no", sale.number}, {"ref_no", sale.number}, {"conflicts", conflicts}};
}

/// The money has changed hands, so a sale is recorded as it was charged, with a conflict for whatever is amiss.
Json recordOffline(const Call& call, Json sent)
{
    Store& store = call.store();
    const auto soldAt = parseIsoTime(textOf(sent, "sold_at"));
    if (!soldAt || textOf(sent, "client_id").isEmpty())
        throw Refusal{422, "Data transaksi tidak lengkap."};
    // value() looks up without adding an entry. On a miss the id stays as it was sent.
    if (const QString id = bookOf(call).customerIds.value(textOf(member(sent, "customer"), "id")); !id.isEmpty())
        sent["customer"]["id"] = id;

    Sale sale = saleOf(store, sent, soldAt->toLocalTime(), {call.account().id, call.account().name});
    sale.key = textOf(sent, "client_id");
    sale.shiftId = textOf(sent, "shift_id");
    const Decimal charged = decimalOf(member(sent, "total"));

    QStringList conflicts;
    // exchange() stores the charged total and hands back the calculated one. With 27'500
    // calculated and 27'000 charged, the sale keeps 27'000 and gets a conflict.
    if (std::exchange(sale.total, charged) != charged)
        conflicts.append("total_mismatch");
    // Compared position by position, so a differing number of items is a conflict too.
    if (!std::ranges::equal(sale.lines, objectsOf(member(sent, "items")), {}, &SaleLine::price,
                            [](const Json& item) { return decimalOf(member(item, "price")); }))
        conflicts.append("price_changed");
    if (const Shift* shift = findById(store.ledger.shifts, sale.shiftId); shift && shift->closed)
        conflicts.append("shift_closed");

    // The local sale is moved from here, so the code below reads the recorded one. Stock is
    // checked only after this step: 0 left is no conflict, -1 is.
    const Sale& recorded = store.record(std::move(sale));
    settleHeldOrders(call.shop, store, sent);
    const auto isShort = [&](const SaleLine& line) {
        return findById(store.catalog.variations, line.variationId)->stock.sign() < 0;
    };
    if (std::ranges::any_of(recorded.lines, isShort))
        conflicts.append("stock_negative");
    return settled(recorded, "created", conflicts);
}

Json takeSale(const Call& call, const Json& sent)
{
    // A known client_id gets the ids of the earlier sale and records nothing. This stands outside
    // the try, so a Refusal thrown here would end the whole batch instead of failing one sale.
    if (const Sale* known = call.store().saleWithKey(textOf(sent, "client_id"))) {
        refuseRepeat(call);
        return settled(*known, "duplicate");
    }
    try {
        return recordOffline(call, sent);
    } catch (const Refusal& refusal) {
        return {{"client_id", member(sent, "client_id")},
                {"status", "failed"},
                {"reason", refusal.message},
                {"retryable", false}};
    }
}

Response batch(const Call& call)
{
    call.required("device_code", "Kode perangkat");
    if (asArray(member(call.body, "transactions")).size() > 50)
        refuseField("transactions", "Paling banyak 50 transaksi sekali kirim.");

    // Must run before the sales, since takeCustomer() fills the customerIds that recordOffline()
    // looks up.
    const Json customers =
        jsonList(member(call.body, "customers"), [&](const Json& sent) { return takeCustomer(call, sent); });
    auto& refusals = call.shop.refusals;
    // A positive count drops by one with each batch, while a negative one stays and keeps
    // refusing.
    const bool refusing = refusals.batches != 0;
    if (refusing && refusals.batches > 0)
        --refusals.batches;
    int index = 0;
    const Json results = jsonList(call.body["transactions"], [&](const Json& sent) -> Json {
        // Counts from 0: with every = 3, the sales at 0, 3 and 6 fail without being recorded. The
        // divisor must not be 0 while refusing.
        if (refusing && index++ % refusals.every == 0)
            return {{"client_id", member(sent, "client_id")},
                    {"status", "failed"},
                    {"reason", "Ditolak server."},
                    {"retryable", refusals.retryable}};
        return takeSale(call, sent);
    });
    // All of them, since the cursor tells the device that it has missed nothing up to here.
    const Json stocks = stocksSince(call, 0);
    return Json{{"results", results},
                {"customers", customers},
                {"stocks", stocks},
                {"stock_cursor", call.store().catalog.stockCursor}};
}

} // namespace

void serveOffline(Router& router)
{
    router.add("GET", "/readyz", [](const Call&) { return Response::raw(200, "ok"); });
    router.get("/app/pos/offline/catalog", catalog);
    router.get("/app/pos/offline/customers", customers);
    router.get("/app/pos/offline/stocks", stocks);
    router.post("/app/pos/transactions/sync", batch);
}

} // namespace dg::sandbox
