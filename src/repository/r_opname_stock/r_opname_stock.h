#pragma once

#include "base/task.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_opname_stock/entities/en_opname_item.h"

namespace dg {

/// The stock take: what can be counted, and the posting of the counts.
class ROpnameStock : public Shared {
public:
    /// The first 20 matches.
    virtual Task<InventoryVariationResponseModel> getVariations(QString text) = 0;
    virtual Task<MainStatusModel> create(std::vector<EnOpnameItem> items) = 0;
};

} // namespace dg
