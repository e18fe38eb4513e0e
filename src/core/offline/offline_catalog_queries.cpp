/*
 * Answers lookups from the stored copy, without asking the service. Settings, payment methods,
 * discounts and promo rules come at once from the blob in memory, by way of blobMember,
 * storeSettings and list, while products, stock and customers are awaited from rows_ and db_. A
 * blob that is missing, or a member of the wrong kind, reads as an empty object or array, so the
 * getters give empty lists and defaults for a store that was not loaded.
 */
#include "core/offline/offline_catalog.h"

namespace dg {
namespace {

// Applied to each kind by itself, so one search can return up to 40 customers.
constexpr int customersOfEachKind = 20;

std::optional<QString> textMember(const Json& json, std::string_view key)
{
    return ifText(member(json, key));
}

// Keeps an amount that was left out apart from one that cannot be read: the first gives a default
// Number, the second is left to anyToNumber.
std::optional<Number> amountOf(const Json& json)
{
    const Json& amount = member(json, "amount");
    return amount.is_null() ? Number() : anyToNumber(amount);
}

/// Manual discounts and additional costs have one shape.
template <class Model>
std::vector<Model> adjustments(const Json& list)
{
    std::vector<Model> models;
    for (const Json& entry : objectsOf(list))
        models.push_back({textOf(entry, "id"), textMember(entry, "name"), textMember(entry, "type"), amountOf(entry)});
    return models;
}

// The group must not be empty, since its first variation supplies the product's id, name and
// image. The stock is the sum over the group, so 5 and 3 show 8, and one counted variation is
// enough for it to be shown.
ProductModel toProduct(const std::vector<CachedVariation>& group, const AvailableStock& available)
{
    Decimal stock;
    bool counted = false;
    std::vector<ProductVariationsModel> variations;
    for (const CachedVariation& variation : group) {
        const Decimal qty = available[variation.id()];
        stock += qty;
        counted = counted || variation.stocked();
        variations.push_back(variation.toModel(qty));
    }
    // A product whose stock nobody counts has none to show: its 0 would read as sold out.
    return {.id = group.front().productId(),
            .name = group.front().productName(),
            .image = group.front().image(),
            .stock = counted ? std::optional(Number(stock)) : std::nullopt,
            .variant = Number(group.size()),
            .variations = std::move(variations)};
}

} // namespace

const Json& OfflineCatalog::blobMember(const QString& storeId, std::string_view key) const
{
    // Static, because callers get a reference that must outlive the call; the same holds for the
    // empty values in the two getters below.
    static const Json none;
    const auto blob = blobs_.find(storeId);
    return blob == blobs_.end() ? none : member(blob->second.json, key);
}

const Json& OfflineCatalog::storeSettings(const QString& storeId) const
{
    static const Json none = Json::object();
    const Json& settings = blobMember(storeId, "store");
    return settings.is_object() ? settings : none;
}

const Json& OfflineCatalog::list(const QString& storeId, std::string_view key) const
{
    static const Json none = Json::array();
    const Json& entries = blobMember(storeId, key);
    return entries.is_array() ? entries : none;
}

const std::vector<PromoRule>& OfflineCatalog::promoRules(const QString& storeId)
{
    // The subscript adds an empty Blob for a store that has none. Whatever rules are read for it
    // stay until holdBlob puts a new Blob in its place, which is also why this getter is not
    // const.
    auto& rules = blobs_[storeId].rules;
    try {
        if (!rules)
            rules = PromoRule::listFromJson(list(storeId, "promo_rules"));
    } catch (const JsonError&) {
        // The rules are still unset here, so the next call parses again and fails alike until a
        // new blob arrives.
        throw ParseFailure();
    }
    return *rules;
}

std::vector<PosPaymentModel> OfflineCatalog::payments(const QString& storeId) const
{
    std::vector<PosPaymentModel> methods;
    for (const Json& method : objectsOf(list(storeId, "payment_methods"))) {
        // Only an explicit false leaves a method out. A missing status counts as active, which is
        // why the model below can state true.
        if (member(method, "status") != Json(false)) {
            methods.push_back({.id = textOf(method, "id"),
                               .name = textMember(method, "name"),
                               .amount = amountOf(method),
                               .service = isTrue(member(method, "service")),
                               .status = true});
        }
    }
    return methods;
}

std::vector<ManualDiscountModel> OfflineCatalog::discounts(const QString& storeId) const
{
    return adjustments<ManualDiscountModel>(list(storeId, "discounts"));
}

std::vector<AdditionalCostModel> OfflineCatalog::additionalCosts(const QString& storeId) const
{
    return adjustments<AdditionalCostModel>(list(storeId, "additional_costs"));
}

std::chrono::hours OfflineCatalog::shiftCacheLimit(const QString& storeId) const
{
    // A setting that is missing, no number or below 1 falls back to 24 hours: 0 gives 24 h, 48
    // gives 48 h.
    const int hours = ifNumber(member(storeSettings(storeId), "shift_cache_hours")).value_or(0).toInt();
    return hours < 1 ? 24h : std::chrono::hours(hours);
}

Task<std::optional<CachedVariation>> OfflineCatalog::variation(QString storeId, QString id)
{
    co_return (co_await rows_->variations(storeId))->byId(id);
}

Task<std::map<QString, std::shared_ptr<const Json>>> OfflineCatalog::variationJsons(QString storeId,
                                                                                    std::vector<QString> ids)
{
    const auto index = co_await rows_->variations(storeId);
    std::map<QString, std::shared_ptr<const Json>> found;
    for (const QString& id : ids) {
        // Unknown ids are left out and repeated ones share a key, so the result may be smaller
        // than `ids`. OfflineSales::quote relies on this to notice a missing product.
        if (auto json = index->parsedById(id))
            found.emplace(id, std::move(json));
    }
    co_return found;
}

Task<std::optional<CachedVariation>> OfflineCatalog::byBarcode(QString storeId, QString barcode)
{
    co_return (co_await rows_->variations(storeId))->byBarcode(barcode);
}

Task<AvailableStock> OfflineCatalog::available(QString storeId)
{
    AvailableStock amounts;
    // The two amounts stay apart until they are looked up: a stock of 10 with 3 unsent gives 7,
    // and with 12 unsent gives -2.
    amounts.stock = co_await rows_->stocks(storeId);
    amounts.unsent = co_await db_->unsentStock(storeId);
    co_return amounts;
}

Task<ProductPage> OfflineCatalog::products(QString storeId, CatalogSearch search)
{
    const auto found = (co_await rows_->variations(storeId))->search(search);
    // One reading of the stock serves every product of the page.
    const AvailableStock amounts = co_await available(storeId);
    ProductPage page{.total = found.total};
    for (const auto& group : found.products)
        page.products.push_back(toProduct(group, amounts));
    co_return page;
}

Task<std::optional<Json>> OfflineCatalog::customer(QString storeId, QString id)
{
    // The downloaded record comes first; an id made on the device is found in the second lookup
    // until the customer is resolved.
    if (auto downloaded = co_await db_->catalogById(storeId, CatalogKind::customer, id))
        co_return downloaded;
    co_return co_await db_->catalogById(storeId, CatalogKind::offlineCustomer, id);
}

Task<std::vector<CustomerModel>> OfflineCatalog::customers(QString storeId, QString name)
{
    std::vector<CustomerModel> found;
    for (const char* kind : {CatalogKind::offlineCustomer, CatalogKind::customer}) {
        const auto rows = co_await db_->catalog(storeId, kind, {name, customersOfEachKind});
        for (const Json& row : rows) {
            found.push_back({.id = textOf(row, "id"),
                             .name = textMember(row, "name"),
                             .phone = textMember(row, "phone"),
                             .levelId = anyToString(member(row, "customer_level_id"))});
        }
    }
    co_return found;
}

} // namespace dg
