/*
 * Looks up each id of an OfflineCart in the catalogue's JSON and fills an OfflinePricingInput,
 * which then goes to OfflinePricing::quote. An id that is not found throws OfflinePricingRefusal
 * with its kind, so no quote is made from part of a cart. Lines keep the order of the cart items,
 * and empty ids for discount, additional cost and payment method are skipped.
 */
#include "core/offline/pricing/offline_pricing.h"

// Turns the ids of a cart into the prices and rates that the engine reckons with.

namespace dg {
namespace {

// A value that cannot be read counts as 0 and does not refuse the cart.
Decimal decimalOf(const Json& json, std::string_view key)
{
    return OfflinePricing::parse(member(json, key));
}

// The first entry with the id counts, whereas unitOf takes the last one.
const Json& entryOf(const Json& list, const QString& id, const QString& kind)
{
    for (const Json& entry : objectsOf(list)) {
        if (textOf(entry, "id") == id)
            return entry;
    }
    throw OfflinePricingRefusal(kind, id);
}

/// Of several units with one id, the last counts.
const Json& unitOf(const Json& variation, const QString& id)
{
    const Json* found = nullptr;
    for (const Json& unit : objectsOf(member(variation, "units"))) {
        if (textOf(unit, "id") == id)
            found = &unit;
    }
    if (!found)
        throw OfflinePricingRefusal("unit", id);
    return *found;
}

// An empty level matches no entry. Without a match the line falls back to its sell price, while a
// listed level price of 0 is kept as 0.
std::optional<Decimal> levelPriceOf(const Json& variation, const QString& level)
{
    for (const Json& entry : objectsOf(member(variation, "level_prices"))) {
        if (!level.isEmpty() && ifText(member(entry, "customer_level_id")) == level)
            return decimalOf(entry, "price");
    }
    return std::nullopt;
}

OfflineLine lineOf(const OfflineCartItem& item, const PricingCatalog& catalog, const QString& level)
{
    const auto found = catalog.variations.find(item.variationId);
    if (found == catalog.variations.end())
        throw OfflinePricingRefusal("product", item.variationId);
    const Json& variation = *found->second;

    OfflineLine line{.key = item.key,
                     .variationId = textOf(variation, "id"),
                     .productId = textOf(variation, "product_id"),
                     .categoryId = textOf(variation, "category_id"),
                     .brandId = textOf(variation, "brand_id"),
                     .unitId = item.unitId,
                     .qty = item.qty,
                     .sellPrice = decimalOf(variation, "sell_price"),
                     .levelPrice = levelPriceOf(variation, level),
                     .taxRate = decimalOf(variation, "tax_rate"),
                     .exclusive = textOf(variation, "tax_type") == u"exclusive"};
    // Without a unit the line keeps a unit value of 1 and a unit price of 0, so the sell or level
    // price applies.
    if (!item.unitId.isEmpty()) {
        const Json& unit = unitOf(variation, item.unitId);
        line.unitValue = decimalOf(unit, "value");
        line.unitPrice = decimalOf(unit, "price");
    }
    return line;
}

// The cashier's switch counts only if the "_change" setting is true. With "tax_on" and
// "tax_change" both true and the switch off, no tax is due; with "tax_change" false, the same cart
// is taxed.
OfflineRate rateOf(const Json& settings, const std::string& name, bool cashierSwitch)
{
    const bool isWanted = cashierSwitch || !isTrue(member(settings, name + "_change"));
    return {isTrue(member(settings, name + "_on")) && isWanted, decimalOf(settings, name)};
}

} // namespace

OfflineQuote OfflinePricing::fromCatalog(const OfflineCart& cart, const PricingCatalog& catalog, const QDateTime& at)
{
    OfflinePricingInput input{.rules = catalog.rules,
                              .customer = cart.customer,
                              .at = at,
                              .levelPrices = isTrue(member(catalog.settings, "level_price")),
                              .tax = rateOf(catalog.settings, "tax", cart.tax),
                              .service = rateOf(catalog.settings, "service", cart.service),
                              .shipping = cart.shipping};
    for (const OfflineCartItem& item : cart.items)
        input.lines.push_back(lineOf(item, catalog, cart.customer.levelId));

    // The service does spell the percentage differently in these two lists.
    if (!cart.discountId.isEmpty()) {
        const Json& discount = entryOf(catalog.discounts, cart.discountId, "discount");
        // A discount still holds on its end date, since only a date before today is refused. One
        // without an end date does not run out.
        if (const auto end = anyToString(member(discount, "end_date")); end && *end < PromoClock(at).today)
            throw OfflinePricingRefusal("discount", cart.discountId);
        // A type other than the percentage one makes the amount a fixed sum.
        input.discount = {textOf(discount, "type") == u"percentase", decimalOf(discount, "amount")};
    }
    if (!cart.additionalId.isEmpty()) {
        const Json& cost = entryOf(catalog.additionalCosts, cart.additionalId, "additional");
        input.additional = {textOf(cost, "type") == u"percent", decimalOf(cost, "amount")};
    }
    if (!cart.paymentMethodId.isEmpty()) {
        const Json& method = entryOf(catalog.paymentMethods, cart.paymentMethodId, "payment_method");
        // Reckoned here because the quote takes a finished fee and knows neither the method nor
        // what was paid.
        input.paymentFee = paymentFee(decimalOf(method, "amount"), cart.paid, isTrue(member(method, "service")));
    }
    return quote(input);
}

} // namespace dg
