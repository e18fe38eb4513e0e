/*
 * Declares the HTTP form of ROpnameStock, which keeps no counts itself.
 */
#pragma once

#include "repository/r_opname_stock/r_opname_stock.h"

namespace dg {

class Api;

class RIOpnameStock final : public ROpnameStock {
public:
    explicit RIOpnameStock(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<InventoryVariationResponseModel> getVariations(QString text) override;
    Task<MainStatusModel> create(std::vector<EnOpnameItem> items) override;

private:
    // Shared with its other users, and used without a null test.
    std::shared_ptr<Api> api_;
};

} // namespace dg
