#pragma once

#include "repository/r_pos/entities/en_pricing_preview_param.h"
#include "repository/r_pos/model/product_model.h"

namespace dg {

/// One line of the cart, and its form in the saved cart.
struct EnPosCart {
    /// Unique within the cart. It is also the key of the line's price.
    QString id;
    /// The held bill that the line was resumed from, and the line's id there.
    std::optional<QString> parentBillId;
    std::optional<QString> billId;
    /// In the selected unit.
    int qty = 1;
    ProductModel product;
    ProductVariationsModel variation;
    /// Nothing means the base unit.
    std::optional<VariationSubunitModel> selectedUnit;

    /// Throws `JsonError` rather than invent a line.
    static EnPosCart fromJson(const Json& json);
    Json toJson() const;

    /// The units that the line can be sold in.
    const std::vector<VariationSubunitModel>& units() const { return variation.unit.orEmpty().subunits.orEmpty(); }
    EnPreviewLine toPreviewLine() const;

    bool operator==(const EnPosCart&) const = default;
};

} // namespace dg
