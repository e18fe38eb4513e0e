#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

Json countableJson(const Variation* variation)
{
    const Unit base = variation->unit();
    return {{"id", variation->id},
            {"product_id", variation->productId},
            {"barcode", variation->barcode},
            {"name", variation->fullName()},
            {"sku", variation->sku},
            {"stock", Number(variation->stock)},
            {"unit_name", base.name},
            {"unit", base.id},
            {"units", unitTreeJson(*variation)["subunits"]}};
}

Response variations(const Call& call)
{
    std::vector<const Variation*> found;
    for (const Variation& variation : call.store().catalog.variations) {
        if (variation.stocked
            && (call.matches("name", variation.fullName()) || call.matches("name", variation.sku)
                || call.matches("name", variation.barcode)))
            found.push_back(&variation);
    }
    std::ranges::sort(found, std::less(), &Variation::fullName);
    return call.page("variations", found, countableJson);
}

Response create(const Call& call)
{
    Store& store = call.store();
    std::vector<std::pair<QString, Decimal>> changes;
    for (const Json& item : asArray(member(call.body, "items"))) {
        const QString id = asText(member(item, "variation_id"));
        if (!findById(store.catalog.variations, id))
            refuseField("items", "Produk tidak ditemukan.");
        const Decimal difference = asNumber(member(item, "hasil_qty")).toDecimal();
        changes.emplace_back(id, member(item, "type") == "min" ? -difference : difference);
    }
    for (const auto& [id, change] : changes)
        store.changeStock(id, change);
    return done("Stok opname tersimpan.");
}

} // namespace

void serveStockTake(Router& router)
{
    router.get("/app/inventory/components/variations", variations);
    router.post("/app/transactions/opname-stock/create", create);
}

} // namespace dg::sandbox
