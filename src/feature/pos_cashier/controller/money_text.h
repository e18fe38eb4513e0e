#pragma once

#include "base/decimal.h"

#include <QString>

namespace dg {

/// Every character but 0 to 9 left out.
inline QString moneyDigits(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            kept += c;
    return kept;
}

/// A decimal money text as an amount field holds it: whole, a fraction rounded up. The digits alone would read
/// "15000.00" a hundredfold.
inline QString wholeMoney(const QString& decimal)
{
    if (const auto value = Decimal::parse(decimal.trimmed()))
        return value->rounded(0, Decimal::Rounding::ceiling).toString();
    return moneyDigits(decimal);
}

/// Digits as a number; nothing for an empty or unreadable text.
inline std::optional<Decimal> readMoney(const QString& text)
{
    return Decimal::parse(text.trimmed());
}

} // namespace dg
