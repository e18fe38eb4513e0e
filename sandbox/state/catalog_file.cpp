/*
 * Turns the JSON of a catalogue file into a store's catalogue, customers and receipt details.
 * loadCatalog wraps each object in an Entry, whose typed reads put a default where a value is
 * absent, and hands each list to a small reader that maps one row. Stock comes in a list of its
 * own and is joined to the variations by id once they are read. The keys of a variation are those
 * that variationJson writes, so the two must change together.
 */
#include "sandbox/state/catalog_json.h"

namespace dg::sandbox {
namespace {

/// Reads one object of the file as tolerantly as the offline catalogue does.
struct Entry {
    QString text(const std::string& key, const QString& absent = {}) const
    {
        return anyToString(member(json, key)).value_or(absent);
    }
    Decimal number(const std::string& key, int absent = 0) const
    {
        // The default stands in for an absent value only. A text that holds no number reads as 0,
        // so a unit value of "abc" becomes 0 and not 1.
        return member(json, key).is_null() ? absent : decimalOf(member(json, key));
    }
    bool flag(const std::string& key) const { return isTrue(member(json, key)); }

    template <class Read>
    auto list(const std::string& key, Read read) const
    {
        // The element type is whatever the reader returns, so one function serves units,
        // variations and customers alike.
        std::vector<std::invoke_result_t<Read, Entry>> entries;
        for (const Json& entry : objectsOf(member(json, key)))
            entries.push_back(read(Entry{entry}));
        return entries;
    }

    // A reference, so an Entry must not outlive the JSON that it reads.
    const Json& json;
};

Unit readUnit(Entry entry)
{
    // A unit without a value counts as one base unit. A missing price becomes 0, which makes
    // SaleLine::of use the variation's price.
    return {entry.text("id"), entry.text("name"), entry.number("value", 1), entry.number("price")};
}

Variation readVariation(Entry entry)
{
    // A category without a name shows its id. Any tax type but exactly "exclusive" reads as
    // inclusive. Stock stays 0 here, until loadCatalog fills it in.
    Variation variation{.id = entry.text("id"),
                        .productId = entry.text("product_id"),
                        .productName = entry.text("product_name"),
                        .name = entry.text("variation_name", "-"),
                        .sku = entry.text("sku"),
                        .barcode = entry.text("barcode"),
                        .image = entry.text("image"),
                        .category = {entry.text("category_id"), entry.text("category_name", entry.text("category_id"))},
                        .brandId = entry.text("brand_id"),
                        .price = entry.number("sell_price"),
                        .taxRate = entry.number("tax_rate"),
                        .taxExclusive = entry.text("tax_type") == "exclusive",
                        .units = entry.list("units", readUnit),
                        .baseUnitId = entry.text("unit_id"),
                        .saleUnitId = entry.text("sale_unit_id"),
                        .stocked = entry.flag("stocked")};
    for (const Entry& price : entry.list("level_prices", [](Entry same) { return same; })) {
        // The first price of a level wins: rows of 900 and then 800 for the same level leave 900.
        if (const QString level = price.text("customer_level_id"); !variation.levelPrices.contains(level))
            variation.levelPrices[level] = price.number("price");
    }
    return variation;
}

PosSettings readSettings(Entry entry)
{
    // One name makes three keys: "tax" reads "tax_on", "tax" and "tax_change". All three members
    // are set from the file, so the defaults of Rate do not apply.
    const auto rate = [&](const std::string& name) {
        return Rate{entry.flag(name + "_on"), entry.number(name), entry.flag(name + "_change")};
    };
    // Filled by position, so the values must keep the order of the members of PosSettings.
    return {rate("tax"), rate("service"), entry.flag("level_price"), entry.text("cart_option", "join"),
            Number(entry.number("shift_cache_hours", 24)).toInt()};
}

PaymentMethod readPaymentMethod(Entry entry)
{
    // Only an explicit false turns a method off; one without a status is active.
    return {entry.text("id"), entry.text("name"), entry.number("amount"), entry.flag("service"),
            member(entry.json, "status") != false};
}

Adjustment readAdjustment(Entry entry)
{
    // The end date is read without a default, so an adjustment that has none stays distinct from
    // one with an empty text.
    return {entry.text("id"), entry.text("name"), entry.text("type"), entry.number("amount"),
            anyToString(member(entry.json, "end_date"))};
}

Customer readCustomer(Entry entry)
{
    return {.id = entry.text("id"),
            .name = entry.text("name"),
            .phone = entry.text("phone"),
            .email = entry.text("email"),
            .address = entry.text("address"),
            .levelId = entry.text("customer_level_id"),
            .points = Number(entry.number("point")).toInt(),
            .isDefault = entry.flag("is_default")};
}

} // namespace

void loadCatalog(Store& store, const Json& file)
{
    const Entry root{asObject(file)};
    const Entry settings{member(file, "store")};
    // Assigns the catalogue as a whole, so nothing of the former one remains. This has to come
    // before the stocks, which are written into the new variations.
    store.catalog = {.version = Number(root.number("version", 1)).toInt64(),
                     .stockCursor = Number(root.number("stock_cursor", 1)).toInt64(),
                     .variations = root.list("products", readVariation),
                     .settings = readSettings(settings),
                     .paymentMethods = root.list("payment_methods", readPaymentMethod),
                     .discounts = root.list("discounts", readAdjustment),
                     .additionalCosts = root.list("additional_costs", readAdjustment),
                     .levels = root.list("customer_levels",
                                         [](Entry level) { return Named{level.text("id"), level.text("name")}; })};
    // Anything but an array leaves the empty one that a new catalogue starts with.
    if (const Json& rules = member(file, "promo_rules"); rules.is_array())
        store.catalog.promoRules = rules;

    // Indexed by variation first, so that the rows may come in any order. A repeated id keeps its
    // last quantity, and a variation without a row gets 0.
    QHash<QString, Decimal> stocks;
    for (const Json& stock : member(file, "stocks"))
        stocks[Entry{stock}.text("variation_id")] = Entry{stock}.number("qty");
    for (Variation& variation : store.catalog.variations)
        variation.stock = stocks.value(variation.id);

    const auto customers = root.list("customers", readCustomer);
    store.customers.assign(customers.begin(), customers.end());

    const Entry receipt{member(settings.json, "receipt")};
    // The store's present value is the default, so a receipt that lacks a field leaves it
    // unchanged.
    store.name = receipt.text("name", store.name);
    store.address = receipt.text("address", store.address);
    store.phone = receipt.text("phone", store.phone);
}

} // namespace dg::sandbox
