/*
 * Answers the lookups that a till needs to build its selling screen: settings, categories,
 * products, customers, payment methods and discounts. The handlers read the store and change
 * nothing in it. Product list and suggestions share searchProducts(), which groups the catalog's
 * variations by product, while the barcode route looks for one variation and describes it with the
 * same sellableJson() as the list.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/catalog_json.h"

namespace dg::sandbox {
namespace {

/// The variations of one product.
using Product = std::vector<const Variation*>;

/// By name.
std::vector<Product> searchProducts(const Call& call)
{
    const QString category = call.query("category");
    // The key sorts by name, and the id in it keeps two products of the same name apart.
    std::map<std::pair<QString, QString>, Product> found;
    for (const Variation& variation : call.store().catalog.variations) {
        // The SKU and barcode must be equal to the search text. Only variations that match join
        // their product, so a barcode that fits one of three variations gives a product with a
        // single variation, and its stock and price range cover that one alone.
        const bool matches = call.matches("name", variation.fullName()) || call.query("name") == variation.sku
                             || call.query("name") == variation.barcode;
        if (matches && (category.isEmpty() || category == variation.category.id))
            found[{variation.productName, variation.productId}].push_back(&variation);
    }
    std::vector<Product> products;
    products.reserve(found.size());
    // A group is made only when a variation goes into it, so no product here is empty. The others
    // rely on that when they call front().
    for (auto& [key, product] : found)
        products.push_back(std::move(product));
    return products;
}

Json sellableJson(const Variation* variation)
{
    // Tax is told only where it comes on top of the price: 20'000 at a rate of 11 gives 2'200. For
    // a price that includes it, this is 0.
    const Decimal tax = variation->taxExclusive ? (variation->price * variation->taxRate).dividedBy(100, 4) : 0;
    return {{"id", variation->id},
            {"name", variation->name},
            {"barcode", variation->barcode},
            {"price",
             {{"taxrate_option", variation->taxExclusive}, {"sell", Number(variation->price)}, {"tax", Number(tax)}}},
            {"stock", stockJson(*variation)},
            {"unit", unitTreeJson(*variation)}};
}

Json productJson(const Product& product)
{
    const Variation& first = *product.front();
    // With prices of 10'000 and 15'000 the range names both, joined by a dash. If the lowest
    // equals the highest, it names one price.
    const auto [lowest, highest] = std::ranges::minmax(product, std::less(), &Variation::price);
    const QString range =
        lowest->price.toString() + (lowest->price == highest->price ? QString() : " - " + highest->price.toString());
    Decimal stock;
    for (const Variation* variation : product)
        stock += variation->stock;
    return {{"id", first.productId},
            {"name", first.productName},
            {"sku", first.sku},
            {"price", {{"range", range}}},
            {"image", first.image.isEmpty() ? Json() : Json(first.image)},
            {"stock", Number(stock)},
            {"variant", product.size()},
            {"variations", jsonList(product, sellableJson)}};
}

Response settings(const Call& call)
{
    const Store& store = call.store();
    const PosSettings& settings = store.catalog.settings;
    const auto cost = [](const Adjustment& entry) {
        return Json{{"id", entry.id}, {"name", entry.name}, {"type", entry.type}, {"amount", Number(entry.amount)}};
    };
    // Editing prices and grocery prices are off whatever the store's settings say. The rest is
    // read from the store on each call.
    return Json{{"status", true},
                {"tax_on", settings.tax.on},
                {"tax", Number(settings.tax.percent)},
                {"tax_change", settings.tax.switchable},
                {"service_on", settings.service.on},
                {"service", Number(settings.service.percent)},
                {"service_change", settings.service.switchable},
                {"price_edit", false},
                {"grocery_price", false},
                {"cart_option", settings.cartOption},
                {"store_struck", receiptSettingsJson(store.receipt)},
                {"additional_costs", jsonList(store.catalog.additionalCosts, cost)}};
}

Response categories(const Call& call)
{
    auto found = call.store().catalog.categories();
    // Filters a local list, so the catalog keeps its categories.
    std::erase_if(found, [&](const Named& category) { return !call.matches("name", category.name); });
    return Json{{"categories", jsonList(found, namedJson)}};
}

Response products(const Call& call)
{
    return call.page("products", searchProducts(call), productJson);
}

Response suggestions(const Call& call)
{
    // Runs the same search as the product list but sends just the id and name of each product.
    return call.page("query", searchProducts(call), [](const Product& product) {
        return namedJson({product.front()->productId, product.front()->productName});
    });
}

Response barcode(const Call& call)
{
    const auto& variations = call.store().catalog.variations;
    // Takes the first variation in catalog order whose barcode is equal, with no partial matches.
    const auto found = std::ranges::find(variations, call.required("barcode", "Barcode"), &Variation::barcode);
    if (found == variations.end())
        throw Refusal{404, "Produk tidak ditemukan."};
    Json detail = sellableJson(&*found);
    detail.update({{"full_name", found->fullName()}, {"product_id", found->productId}});
    return Json{{"detail", detail}};
}

Response customers(const Call& call)
{
    const Store& store = call.store();
    std::vector<Customer> found;
    std::ranges::copy_if(store.customers, std::back_inserter(found), [&](const Customer& customer) {
        // The "name" parameter searches phone numbers too.
        return call.matches("name", customer.name) || call.matches("name", customer.phone);
    });
    return call.page("customers", found, [&](const Customer& customer) { return posCustomerJson(store, customer); });
}

Response payments(const Call& call)
{
    return Json{{"payments", jsonList(call.store().catalog.paymentMethods, paymentMethodJson)}};
}

Response discounts(const Call& call)
{
    // The amount is called "discount_amount" here, while the additional costs in settings() call
    // theirs "amount".
    return call.page("discounts", call.store().catalog.discounts, [](const Adjustment& entry) {
        return Json{
            {"id", entry.id}, {"name", entry.name}, {"type", entry.type}, {"discount_amount", Number(entry.amount)}};
    });
}

} // namespace

void servePosComponents(Router& router)
{
    router.get("/app/pos/components", settings);
    router.get("/app/pos/components/categories", categories);
    router.get("/app/pos/components/products", products);
    router.get("/app/pos/components/query", suggestions);
    router.post("/app/pos/components/barcode", barcode);
    router.get("/app/pos/components/customers", customers);
    router.get("/app/pos/components/payment", payments);
    router.get("/app/pos/components/discounts", discounts);
}

} // namespace dg::sandbox
