#pragma once

#include "base/json.h"
#include "repository/r_pos/model/product_model.h"

namespace dg {

struct CachedUnit {
    QString id;
    QString name;
    /// Base units in one of this unit.
    Number value;
    Number price;

    static CachedUnit fromJson(const Json& json);
};

/// A view of one variation of the offline catalogue, which is kept as the service sent it.
struct CachedVariation {
    Json json;

    QString id() const { return anyToString(member(json, "id")).value_or("null"); }
    QString productId() const { return textOf(json, "product_id"); }
    QString productName() const { return textOf(json, "product_name"); }
    std::optional<QString> variationName() const { return ifText(member(json, "variation_name")); }
    QString fullName() const;
    std::optional<QString> categoryId() const { return ifText(member(json, "category_id")); }
    std::optional<QString> image() const { return ifText(member(json, "image")); }
    std::optional<QString> barcode() const;
    Number taxRate() const { return ifNumber(member(json, "tax_rate")).value_or(0); }
    Number sell() const { return ifNumber(member(json, "sell_price")).value_or(0); }
    bool taxExclusive() const { return textOf(json, "tax_type") == u"exclusive"; }
    bool stocked() const { return isTrue(member(json, "stocked")); }

    std::optional<QString> defaultUnitId() const;
    std::vector<CachedUnit> units() const;
    std::optional<CachedUnit> unit(const std::optional<QString>& unitId) const;

    /// As the cashier gets it from the service.
    ProductVariationsModel toModel(const Decimal& available) const;
};

} // namespace dg
