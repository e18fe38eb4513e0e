#pragma once

#include "repository/r_report/model/sale_detail_model.h"

namespace dg {

/// The answer to a new sale. One that was stored offline has a message only.
struct SaleResult {
    std::optional<QString> message;
    std::optional<SaleDetailResponseModel> detail;

    static SaleResult fromJson(const Json& json);
    bool operator==(const SaleResult&) const = default;
};

} // namespace dg
