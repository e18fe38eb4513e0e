/*
 * Does exact decimal arithmetic on a big integer and a count of fraction digits, so 1.50 may be
 * held as 150 with scale 2. Addition and comparison bring both sides to one scale, multiplication
 * adds the scales, and all rounding ends in one integer division. Parsing leaves no negative scale
 * behind. Trailing zeros may stay in the value; they are dropped only when it is written as plain
 * text.
 */
#include "base/decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>
#include <cmath>

namespace dg {
namespace {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr int maxExponent = 999;
constexpr qsizetype maxLength = 2000;

Integer shifted(const Integer& value, int digits)
{
    return digits == 0 ? value : value * boost::multiprecision::pow(Integer(10), unsigned(digits));
}

// The library's quotient is cut toward zero, and the remainder decides whether to step away from
// it. For -7 / 2 that is -3 with remainder -1: halfAwayFromZero and floor give -4, ceiling and
// towardZero give -3.
Integer divide(const Integer& dividend, const Integer& divisor, Decimal::Rounding rounding)
{
    Integer quotient;
    Integer remainder;
    divide_qr(dividend, divisor, quotient, remainder);
    if (remainder.is_zero())
        return quotient;
    // Taken from the operands, since a quotient of 0 has no sign: -1 / 3 must still give -1 by
    // floor.
    const int direction = dividend.sign() * divisor.sign();
    switch (rounding) {
    case Decimal::Rounding::halfAwayFromZero:
        return abs(remainder) * 2 >= abs(divisor) ? quotient + direction : quotient;
    case Decimal::Rounding::floor: return direction < 0 ? quotient - 1 : quotient;
    case Decimal::Rounding::ceiling: return direction > 0 ? quotient + 1 : quotient;
    case Decimal::Rounding::towardZero: break;
    }
    return quotient;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Consumes a leading sign and says whether it was a minus.
bool takeSign(QStringView& text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    return negative;
}

std::optional<int> parseExponent(QStringView text)
{
    const bool negative = takeSign(text);
    if (text.isEmpty())
        return std::nullopt;
    int exponent = 0;
    for (const QChar c : text) {
        if (!isDigit(c))
            return std::nullopt;
        exponent = exponent * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the number never grows past 9999 and cannot overflow,
        // however many digits follow.
        if (exponent > maxExponent)
            return std::nullopt;
    }
    return negative ? -exponent : exponent;
}

} // namespace

struct Decimal::Units {
    Integer value;
};

Decimal::Decimal(Units&& units, int scale) : scale_(scale)
{
    // The header reserves the bytes without knowing the type, so the build stops here if the
    // integer outgrows them.
    static_assert(sizeof(Units) <= sizeof(storage_) && alignof(Units) <= 16);
    new (storage_) Units(std::move(units));
}

Decimal::Decimal(qint64 value) : Decimal(Units{value}, 0) {}

Decimal::Decimal(const Decimal& other) : Decimal(Units(other.units()), other.scale_) {}

Decimal::Decimal(Decimal&& other) noexcept : Decimal(std::move(other.units()), other.scale_) {}

// The parameter is already a copy of its own, so assigning a number to itself does no harm.
Decimal& Decimal::operator=(Decimal other) noexcept
{
    units() = std::move(other.units());
    scale_ = other.scale_;
    return *this;
}

Decimal::~Decimal()
{
    units().~Units();
}

Decimal::Units& Decimal::units()
{
    return *std::launder(reinterpret_cast<Units*>(storage_));
}

const Decimal::Units& Decimal::units() const
{
    return *std::launder(reinterpret_cast<const Units*>(storage_));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    if (text.size() > maxLength)
        return std::nullopt;
    const bool negative = takeSign(text);

    int scale = 0;
    if (const qsizetype mark = text.indexOf(u'e', 0, Qt::CaseInsensitive); mark >= 0) {
        const auto exponent = parseExponent(text.sliced(mark + 1));
        if (!exponent)
            return std::nullopt;
        // The exponent counts against the scale: "1.5e3" starts at -3 and ends at -2 with the
        // digits 15, which become 1500 with scale 0. "1.5e-3" ends at 4, which is 0.0015.
        scale = -*exponent;
        text = text.first(mark);
    }

    // Digit by digit: the library's own reader takes a leading zero for octal.
    Integer value;
    bool inFraction = false;
    bool anyDigit = false;
    for (const QChar c : text) {
        // Only the first point is skipped; a second one falls through to the digit check and makes
        // the text unreadable.
        if (c == u'.' && !std::exchange(inFraction, true))
            continue;
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        scale += inFraction ? 1 : 0;
        anyDigit = true;
    }
    // Turns away an empty text, a lone sign, "." and "e5", while "5." and ".5" are read.
    if (!anyDigit)
        return std::nullopt;
    return Decimal(Units{shifted(negative ? -value : value, std::max(0, -scale))}, std::max(0, scale));
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return 0;
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific).ptr;
    // The shortest form of a finite double is well below the length limit and its exponent stays
    // within about ±324, so parse always has a value here.
    return *parse(QString::fromLatin1(text, end - text));
}

Decimal Decimal::operator+(const Decimal& other) const
{
    // For 1.5 + 0.25 the scale is 2, and 150 + 25 gives 175, which is 1.75.
    const int scale = std::max(scale_, other.scale_);
    return {Units{shifted(units().value, scale - scale_) + shifted(other.units().value, scale - other.scale_)}, scale};
}

Decimal Decimal::operator*(const Decimal& other) const
{
    return {Units{units().value * other.units().value}, scale_ + other.scale_};
}

Decimal Decimal::operator-() const
{
    return {Units{-units().value}, scale_};
}

Decimal Decimal::dividedBy(const Decimal& divisor, int digits, Rounding rounding) const
{
    if (divisor.isZero())
        throw std::domain_error("division by zero");
    // Both scales are moved into the integers, so that the quotient comes out with the wanted
    // digits. For 1 / 0.8 with two digits, 1 becomes 1000 and 8 stays, which gives 125, or 1.25.
    return {Units{divide(shifted(units().value, divisor.scale_ + digits), shifted(divisor.units().value, scale_),
                         rounding)},
            digits};
}

std::optional<Decimal> Decimal::exactQuotient(const Decimal& divisor) const
{
    if (divisor.isZero())
        throw std::domain_error("division by zero");
    // The digits end when the reduced divisor holds only twos and fives.
    const Integer magnitude = divisor.abs().units().value;
    // The remainder has the same common divisor with the magnitude as the full dividend, so this
    // is the divisor of the reduced fraction. For 3 / 0.8 it is 8.
    Integer rest = magnitude / gcd(magnitude, abs().units().value % magnitude);
    const auto strip = [&](int factor) {
        int count = 0;
        for (; rest % factor == 0; rest /= factor)
            ++count;
        return count;
    };
    // Each fraction digit takes up one two and one five, so the larger count decides. For 3 / 0.8,
    // 8 holds three twos, hence three digits for 3 / 8; the divisor's scale of 1 takes one off,
    // and the result is 3.75.
    const int digits = std::max(strip(2), strip(5));
    if (rest != 1)
        return std::nullopt;
    return dividedBy(divisor, std::max(0, digits + scale_ - divisor.scale_));
}

Decimal Decimal::rounded(int digits, Rounding rounding) const
{
    // A number with fewer digits is returned as it is, not padded; toFixed adds the zeros itself.
    return scale_ <= digits ? *this : dividedBy(1, digits, rounding);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    if (scale_ == other.scale_)
        return units().value.compare(other.units().value) <=> 0;
    // With different scales the values decide, so 1.5 equals 1.50.
    return (*this - other).sign() <=> 0;
}

int Decimal::sign() const
{
    return units().value.sign();
}

QString Decimal::toFixed(int digits) const
{
    const Decimal value = rounded(digits);
    const Integer magnitude = shifted(value.abs().units().value, digits - value.scale_);
    // Padded so that a digit stands before the point: 0.05 with two digits is 5, then "005", then
    // "0.05".
    QString text = QString::fromStdString(magnitude.str()).rightJustified(digits + 1, u'0');
    if (digits > 0)
        text.insert(text.size() - digits, u'.');
    // The sign is that of the rounded value, so -0.001 with two digits gives "0.00" without a
    // minus.
    return value.sign() < 0 ? u'-' + text : text;
}

QString Decimal::toString() const
{
    QString text = toFixed(scale_);
    // Without a fraction the zeros belong to the number: 100 must not become 1.
    if (scale_ > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}

std::optional<qint64> Decimal::toInt64() const
{
    // Cut before the range check, so the largest qint64 with a fraction behind it still fits.
    const Integer whole = rounded(0, Rounding::towardZero).units().value;
    if (whole < std::numeric_limits<qint64>::min() || whole > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return whole.convert_to<qint64>();
}

} // namespace dg
