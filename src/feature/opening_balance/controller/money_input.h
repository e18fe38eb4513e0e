#pragma once

#include "core/utils/thousands_input_formatter.h"
#include "repository/r_opening_balance/model/opening_balance_model.h"

namespace dg {

/// An amount as a money field holds it: whole and grouped.
inline QString moneyInput(const QString& amount)
{
    return ThousandsInputFormatter::format(moneyValue(amount).rounded(0, Decimal::Rounding::towardZero).toString());
}

} // namespace dg
