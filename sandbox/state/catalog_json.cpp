/*
 * Writes the catalogue, its terms and its customers as JSON, and reads single JSON values back as
 * decimals. Products and their stock go out through separate functions, so a sale that only moves
 * stock does not alter the product rows. The pricing in checkout.cpp takes its input from
 * termsJson and variationJson, so their keys serve the engine as well as the clients of the
 * sandbox.
 */
#include "sandbox/state/catalog_json.h"

namespace dg::sandbox {
namespace {

Json unitJson(const Unit& unit)
{
    return {{"id", unit.id}, {"name", unit.name}, {"value", Number(unit.value)}, {"price", Number(unit.price)}};
}

Json adjustmentJson(const Adjustment& adjustment)
{
    return {{"id", adjustment.id},
            {"name", adjustment.name},
            {"type", adjustment.type},
            {"amount", Number(adjustment.amount)},
            {"end_date", adjustment.endDate}};
}

Json settingsJson(const Store& store)
{
    const PosSettings& settings = store.catalog.settings;
    // The price_edit key is fixed at false, as PosSettings has no member for it. The receipt is
    // made of the store's own name, address and phone, which is where loadCatalog puts them.
    return {{"tax_on", settings.tax.on},
            {"tax", Number(settings.tax.percent)},
            {"tax_change", settings.tax.switchable},
            {"service_on", settings.service.on},
            {"service", Number(settings.service.percent)},
            {"service_change", settings.service.switchable},
            {"price_edit", false},
            {"level_price", settings.levelPrices},
            {"cart_option", settings.cartOption},
            {"shift_cache_hours", settings.shiftCacheHours},
            {"receipt", {{"name", store.name}, {"address", store.address}, {"phone", store.phone}}}};
}

// For texts that may be missing: an empty one goes out as null, which Entry::text reads back as
// empty.
Json textOrNull(const QString& text)
{
    return text.isEmpty() ? Json() : Json(text);
}

} // namespace

Json termsJson(const Store& store)
{
    const Catalog& catalog = store.catalog;
    // The pricing in checkout.cpp picks these lists out by key, so a key renamed here must be
    // renamed there too. The promotion rules pass through as they were loaded.
    return {{"store", settingsJson(store)},
            {"payment_methods", jsonList(catalog.paymentMethods, paymentMethodJson)},
            {"discounts", jsonList(catalog.discounts, adjustmentJson)},
            {"additional_costs", jsonList(catalog.additionalCosts, adjustmentJson)},
            {"customer_levels",
             jsonList(catalog.levels, [](const Named& level) { return Json{{"id", level.id}, {"name", level.name}}; })},
            {"promo_rules", catalog.promoRules}};
}

Json variationJson(const Variation& variation)
{
    // Iterating a QMap gives its values alone, so the rows are made from the keys and each price
    // is looked up again. The keys are sorted, which keeps the order of the rows stable.
    const auto levelPrice = [&](const QString& level) {
        return Json{{"customer_level_id", level}, {"price", Number(variation.levelPrices[level])}};
    };
    // Cost, stock and minimum stock are left out; stocksJson carries the stock.
    return {{"id", variation.id},
            {"product_id", variation.productId},
            {"product_name", variation.productName},
            {"variation_name", variation.name},
            {"sku", variation.sku},
            {"barcode", textOrNull(variation.barcode)},
            {"image", textOrNull(variation.image)},
            {"category_id", textOrNull(variation.category.id)},
            {"category_name", variation.category.name},
            {"brand_id", textOrNull(variation.brandId)},
            {"sell_price", Number(variation.price)},
            {"tax_rate", Number(variation.taxRate)},
            {"tax_type", variation.taxExclusive ? "exclusive" : "inclusive"},
            {"stocked", variation.stocked},
            {"unit_id", textOrNull(variation.baseUnitId)},
            {"sale_unit_id", textOrNull(variation.saleUnitId)},
            {"units", jsonList(variation.units, unitJson)},
            {"level_prices", jsonList(variation.levelPrices.keys(), levelPrice)}};
}

Json stocksJson(const Catalog& catalog)
{
    // Lists every variation, even those that are not stocked.
    return jsonList(catalog.variations, [](const Variation& variation) {
        return Json{{"variation_id", variation.id}, {"qty", Number(variation.stock)}};
    });
}

Json paymentMethodJson(const PaymentMethod& method)
{
    // The fee goes out as "amount", and whether it is charged as "service"; readPaymentMethod maps
    // them back.
    return {{"id", method.id},
            {"name", method.name},
            {"amount", Number(method.fee)},
            {"service", method.chargesFee},
            {"status", method.active}};
}

Json customerJson(const Customer& customer)
{
    // The address and the joining date are not part of this form.
    return {{"id", customer.id},
            {"name", customer.name},
            {"phone", textOrNull(customer.phone)},
            {"email", textOrNull(customer.email)},
            {"is_default", customer.isDefault},
            {"point", customer.points},
            {"customer_level_id", textOrNull(customer.levelId)}};
}

Decimal decimalOf(const Json& json)
{
    // Goes through text, so the number 12 and the text " 12 " both give 12, while "abc" gives 0. A
    // caller that must tell an absent value from 0 has to test for null first, as Entry::number
    // does.
    return Decimal::parse(anyToString(json).value_or(QString()).trimmed()).value_or(0);
}

} // namespace dg::sandbox
