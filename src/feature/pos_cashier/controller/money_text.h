#pragma once

#include "base/decimal.h"
#include "core/utils/formatter.h"

#include <QString>

namespace dg {

/// A decimal money text as an amount field holds it: whole, a fraction rounded up. The digits alone would read
/// "15000.00" a hundredfold.
inline QString wholeMoney(const QString& decimal)
{
    if (const auto value = Decimal::parse(decimal.trimmed()))
        return value->rounded(0, Decimal::Rounding::ceiling).toString();
    return Formatter::digits(decimal);
}

/// Digits as a number; nothing for an empty or unreadable text.
inline std::optional<Decimal> readMoney(const QString& text)
{
    return Decimal::parse(text.trimmed());
}

} // namespace dg
