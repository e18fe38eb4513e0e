#pragma once

#include "repository/r_opname_stock/model/inventory_variation_model.h"

namespace dg {

/// One counted line of a stock take.
struct EnOpnameItem {
    struct Change {
        std::optional<Decimal> qty;
        std::optional<VariationSubunitModel> unit;
    };

    QString variationId;
    QString productId;
    QString name;
    /// The stock that the service held when the line was made, in stock units.
    Decimal quantity;
    /// The count, in `unit`.
    Decimal qty;
    std::optional<VariationSubunitModel> unit;
    std::vector<VariationSubunitModel> units;
    /// What `qty` leaves out of the stock where it had to be rounded: 10 pieces are 0.833 boxes of 12 and 0.004
    /// pieces. It stays while the count moves by whole units, so that adding a box and taking it off again comes back
    /// to the stock exactly; another unit or a typed count drops it.
    Decimal rest;

    /// A line whose count is the service's stock.
    static EnOpnameItem fromVariation(const InventoryVariationModel& variation);

    EnOpnameItem copyWith(const Change& change) const;
    /// The count in stock units.
    Decimal counted() const;
    Decimal difference() const { return counted() - quantity; }
    Json toJson() const;
};

} // namespace dg
