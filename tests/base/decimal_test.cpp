/*
 * Checks Decimal from its text form through sums, quotients and rounding, and then Number, which
 * holds either a whole or a fractional value and writes it in the form it was given. Most
 * expectations compare against decimals read from text, so the parser is tested first and the
 * later cases lean on it.
 */
#include "base/number.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

Decimal exact(const QString& text)
{
    return Decimal::parse(text).value();
}

} // namespace

TEST(Decimal, ReadsPlainNotationAndNothingElse)
{
    const std::pair<const char*, const char*> cases[]{{"010", "10"},  {"+1.50", "1.5"}, {"-.5", "-0.5"},
                                                      {"-0.00", "0"}, {"2e3", "2000"},  {"125E-5", "0.00125"},
                                                      {"100.", "100"}};
    for (const auto& [text, written] : cases)
        EXPECT_EQ(exact(text).toString(), written);
    // The last ones look like numbers: 1e1000 is well formed but its exponent is refused, and the
    // final one is a digit outside ASCII.
    for (const QString text : {"", "-", ".", " 1", "1,5", "1.2.3", "1e", "0x10", "nan", "1e1000", "١"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
}

TEST(Decimal, ReckonsExactlyAtAnySize)
{
    EXPECT_EQ(exact("0.1") + exact("0.2"), exact("0.30"));
    EXPECT_EQ(Decimal::fromDouble(0.1) * 3, exact("0.3"));
    EXPECT_LT(exact("-2.5"), exact("-2.49"));

    const Decimal huge = exact("99999999999999999999999999999999999999999.5");
    Decimal sum = huge;
    sum += sum;
    // With h for huge, this is (2h * h) / h - h, which is h again only if the product keeps every
    // digit. One decimal place is enough, as 2h ends in .0.
    EXPECT_EQ((sum * huge).dividedBy(huge, 1) - huge, huge);
    EXPECT_FALSE(huge.toInt64());
    EXPECT_THROW(huge.dividedBy(0, 2), std::domain_error);
}

TEST(Decimal, RoundsEachWayOnBothSidesOfZero)
{
    using enum Decimal::Rounding;
    // The columns are the default rounding, towardZero, floor and ceiling. For -2.5 these give -3,
    // -2, -3 and -2, so the default takes a half away from zero.
    const std::tuple<const char*, int, int, int, int> cases[]{{"2.5", 3, 2, 2, 3},
                                                              {"2.49", 2, 2, 2, 3},
                                                              {"-2.5", -3, -2, -3, -2},
                                                              {"-0.4", 0, 0, -1, 0},
                                                              {"7.00", 7, 7, 7, 7}};
    for (const auto& [text, half, cut, down, up] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(exact(text).rounded(), half);
        EXPECT_EQ(exact(text).rounded(0, towardZero), cut);
        EXPECT_EQ(exact(text).rounded(0, floor), down);
        EXPECT_EQ(exact(text).rounded(0, ceiling), up);
    }
    EXPECT_EQ(Decimal(2).dividedBy(exact("-0.3"), 4).toString(), "-6.6667");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(exact("-0.004").toFixed(2), "0.00");
}

TEST(Number, KeepsItsFormAndNeverOverflows)
{
    EXPECT_EQ(Number(12).toString(), "12");
    EXPECT_EQ(Number(12.0).toString(), "12.0");
    EXPECT_EQ(Number(1500000.5).toString(), "1500000.5");
    EXPECT_TRUE(Number(exact("12.00")).isInteger());
    EXPECT_EQ(Number(-2.9).toInt(), -2);
    // A double beyond the range of the integer is held at the nearest limit.
    EXPECT_EQ(Number(1e300).toInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Number(-1e300).toInt64(), std::numeric_limits<qint64>::min());
}

} // namespace dg::test
