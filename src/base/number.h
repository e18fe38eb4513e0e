#pragma once

#include "base/decimal.h"

#include <concepts>
#include <variant>

namespace dg {

/// A JSON number as it was read: 12 and 12.0 are equal, but each is written back as it came.
/// It converts to `double` for comparing and drawing; money is reckoned with `toDecimal()`.
class Number {
public:
    Number() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Number(T value) : value_(qint64(value))
    {}
    Number(double value) : value_(value) {}
    /// Whole where the value is whole and fits.
    explicit Number(const Decimal& value);

    operator double() const { return isInteger() ? double(std::get<qint64>(value_)) : std::get<double>(value_); }

    bool isInteger() const { return std::holds_alternative<qint64>(value_); }
    /// The whole part, or the nearest value that fits.
    qint64 toInt64() const;
    int toInt() const;
    Decimal toDecimal() const;
    /// "12" for an integer, "12.0" or "7.5" for a fraction.
    QString toString() const;

private:
    std::variant<qint64, double> value_;
};

} // namespace dg
