#pragma once

#include "core/database/outbox_row.h"
#include "repository/r_pos/model/sale_result.h"

namespace dg {

struct PaidWith {
    QString method;
    /// In digits.
    QString amount;
};

struct PosSuccessArgs {
    SaleResult result;
    std::optional<PaidWith> paidWith;
    /// Of a sale that was stored offline, or was found to be stored already.
    std::optional<OutboxRow> offlineRow;
};

} // namespace dg
