/*
 * Holds either a qint64 or a double, and goes through Decimal for the whole part and the plain
 * digits of a double.
 */
#include "base/number.h"

#include <QLocale>

#include <cmath>

namespace dg {

Number::Number(const Decimal& value)
{
    // 12.0 becomes the integer 12; 7.5, or a whole value beyond qint64, becomes a double.
    if (const auto whole = value.toInt64(); whole && value.isWhole())
        value_ = *whole;
    else
        value_ = value.toDouble();
}

qint64 Number::toInt64() const
{
    using Limits = std::numeric_limits<qint64>;
    if (isInteger())
        return std::get<qint64>(value_);
    // Out of range, the sign picks the limit: 1e300 gives the largest qint64.
    return toDecimal().toInt64().value_or(std::get<double>(value_) < 0 ? Limits::min() : Limits::max());
}

int Number::toInt() const
{
    return int(std::clamp<qint64>(toInt64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Decimal Number::toDecimal() const
{
    return isInteger() ? Decimal(std::get<qint64>(value_)) : Decimal::fromDouble(std::get<double>(value_));
}

QString Number::toString() const
{
    if (isInteger())
        return QString::number(std::get<qint64>(value_));
    const double value = std::get<double>(value_);
    if (value != 0 && (std::abs(value) >= 1e21 || std::abs(value) < 1e-6))
        return QString::number(value, 'e', QLocale::FloatingPointShortest);
    const QString text = toDecimal().toString();
    // A double without a fraction gets ".0", so that it does not read back as an integer.
    return text.contains(u'.') ? text : text + ".0";
}

} // namespace dg
