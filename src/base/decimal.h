#pragma once

#include <QString>

#include <compare>
#include <cstddef>
#include <optional>

namespace dg {

/// An exact decimal number of any size.
class Decimal {
public:
    enum class Rounding { halfAwayFromZero, towardZero, floor, ceiling };

    Decimal(qint64 value = 0);
    Decimal(int value) : Decimal(qint64(value)) {}
    Decimal(double) = delete;
    Decimal(const Decimal& other);
    Decimal(Decimal&& other) noexcept;
    Decimal& operator=(Decimal other) noexcept;
    ~Decimal();

    /// An optional sign, digits, an optional "." fraction and an optional exponent; no blanks. An exponent beyond
    /// ±999 or more than 2,000 characters count as unreadable, so that no text can keep the till busy.
    static std::optional<Decimal> parse(QStringView text);
    /// The shortest decimal that reads back as this number; 0 for what is not finite.
    static Decimal fromDouble(double value);

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    /// The quotient with that many fraction digits. Dividing by zero throws `std::domain_error`.
    Decimal dividedBy(const Decimal& divisor, int digits, Rounding rounding = Rounding::halfAwayFromZero) const;
    /// The quotient, or nothing where its digits never end. Dividing by zero throws `std::domain_error`.
    std::optional<Decimal> exactQuotient(const Decimal& divisor) const;
    Decimal rounded(int digits = 0, Rounding rounding = Rounding::halfAwayFromZero) const;
    Decimal abs() const { return sign() < 0 ? -*this : *this; }

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }
    int sign() const;
    bool isZero() const { return sign() == 0; }
    bool isWhole() const { return rounded() == *this; }

    /// Plain notation without trailing zeros: "15000", "0.3".
    QString toString() const;
    QString toFixed(int digits) const;
    double toDouble() const;
    /// The whole part, or nothing where it does not fit.
    std::optional<qint64> toInt64() const;

private:
    // The value is units / 10^scale. The units lie here, unnamed, to keep their heavy header out of this one.
    struct Units;
    Decimal(Units&& units, int scale);
    Units& units();
    const Units& units() const;

    alignas(16) std::byte storage_[32];
    int scale_ = 0;
};

} // namespace dg
