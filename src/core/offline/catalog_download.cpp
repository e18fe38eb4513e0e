/*
 * Turns the service's catalogue, stock and customer answers into database rows and, for variations
 * and stocks, also into the forms that are searched in memory. Both come out of the same pass over
 * an answer, so a row and its counterpart in memory describe the same object. The large arrays are
 * visited object by object, and each row keeps its object as JSON text.
 */
#include "core/offline/catalog_download.h"

#include "core/offline/pricing/offline_pricing.h"

namespace dg {
namespace {

QString idText(const Json& id)
{
    // Has to give the same text as CachedVariation::id(), fallback included, because a stock
    // quantity is found by the id of its variation.
    return anyToString(id).value_or("null");
}

std::vector<QString> idsOf(const Json& list)
{
    std::vector<QString> ids;
    // Anything but an array, such as a null, gives an empty list and so deletes nothing.
    if (list.is_array())
        std::ranges::transform(list, std::back_inserter(ids), idText);
    return ids;
}

} // namespace

StockRows StockRows::fromUpdate(const Json& stocks)
{
    StockRows rows;
    for (const Json& stock : objectsOf(stocks)) {
        // Built anew with the id as text and the quantity; other fields of the change are dropped.
        const Json value{{"variation_id", idText(member(stock, "variation_id"))}, {"qty", member(stock, "qty")}};
        rows.add(value, dumpJson(value));
    }
    return rows;
}

void StockRows::add(const Json& stock, QByteArray text)
{
    const QString id = idText(member(stock, "variation_id"));
    entries.push_back({.id = id, .value = std::move(text)});
    quantities.insert(id, OfflinePricing::parse(member(stock, "qty")));
}

CatalogDownload CatalogDownload::read(const LargeJson& body)
{
    // One malformed object anywhere gives up the whole download, so a caller never gets half a
    // catalogue.
    try {
        CatalogDownload download{.version = anyToString(body.member("version")).value_or("0"),
                                 .deleted = idsOf(body.member("deleted_products")),
                                 .stockCursor = ifInteger(body.member("stock_cursor"))};
        body.forEachObject("products", [&](Json product, QByteArrayView received) {
            const CachedVariation variation{std::move(product)};
            // The view points into the received body, so the text is copied once here. The row and
            // the index entry then share that copy, as QByteArray shares its data implicitly.
            const QByteArray text = received.toByteArray();
            download.variations.entries.push_back({variation.id(), variation.fullName(), variation.categoryId(), text});
            download.variations.indexed.emplace_back(variation, text);
        });
        body.forEachObject("stocks", [&](const Json& stock, QByteArrayView received) {
            download.stocks.add(stock, received.toByteArray());
        });

        // These members arrive separately and are stored as one object under the same names.
        Json settings;
        for (const char* key :
             {"store", "payment_methods", "discounts", "additional_costs", "customer_levels", "promo_rules"})
            settings[key] = body.member(key);
        download.settings = dumpJson(settings);
        return download;
    } catch (const JsonError&) {
        throw ParseFailure();
    }
}

CustomerPage CustomerPage::read(const Json& body)
{
    // Without a last_page the answer counts as the only page, and without a version it counts as
    // version "0".
    CustomerPage page{.version = anyToString(member(body, "version")).value_or("0"),
                      .deleted = idsOf(member(body, "deleted_customers")),
                      .lastPage = anyToNumber(member(body, "last_page")).value_or(1).toInt64()};
    for (const Json& customer : objectsOf(member(body, "customers"))) {
        page.entries.push_back({.id = idText(member(customer, "id")),
                                .name = ifText(member(customer, "name")),
                                .value = dumpJson(customer)});
    }
    return page;
}

} // namespace dg
