/*
 * Compares formatted money, dates, month ranges and typed thousands with the exact text a user
 * should see. Cases are mostly tables of input and result, with Indonesian separators and month
 * names.
 */
#include "base/record.h"
#include "core/utils/date_range.h"
#include "core/utils/formatter.h"
#include "core/utils/thousands_input_formatter.h"
#include "support/waiting.h"

namespace dg::test {

TEST(Formatter, WritesMoneyFromEveryFormOfNumber)
{
    // At most three decimals are kept, so 999.9995 rounds up to 1.000 and -0.0004 becomes a zero
    // without a sign. 9007199254740993 is 2^53 + 1, which a double cannot hold, so text must not
    // be converted through one.
    const std::pair<Formatter::Amount, const char*> cases[]{
        {0, "Rp 0"},
        {2.0, "Rp 2"},
        {1234.5678, "Rp 1.234,568"},
        {999.9995, "Rp 1.000"},
        {-0.0004, "Rp 0"},
        {-0.5, "Rp -0,5"},
        {Decimal(-250000), "Rp -250.000"},
        {"15000.50", "Rp 15.000,5"},
        {"9007199254740993", "Rp 9.007.199.254.740.993"},
        {Field<"total", Number>(1.5e6), "Rp 1.500.000"},
        {Field<"total", Number>(), "-"},
        {"", "-"},
        {"nan", "-"},
        {"1.234,5", "-"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Formatter::currency(amount), text);
    EXPECT_EQ(Formatter::currency(-2500, false), "-2.500");
    EXPECT_EQ(Formatter::qty(0.25), "0,25");
}

TEST(Formatter, WritesDatesInIndonesianAndLocalTime)
{
    // 20:07 UTC is 03:07 on the next day at UTC+7, which moves the date into August, while the
    // month below stays July.
    const QDateTime evening({2024, 7, 31}, {20, 7}, Qt::UTC);
    EXPECT_EQ(Formatter::date(evening), "01 Agu 2024");
    EXPECT_EQ(Formatter::dateTime(evening), "01 Agu 2024 03:07");
    EXPECT_EQ(Formatter::month(evening), "Juli 2024");
    EXPECT_EQ(Formatter::pattern(evening.date(), "dddd, d MMMM"), "Rabu, 31 Juli");
    EXPECT_EQ(Formatter::date(Field<"date", QDateTime>()), "-");

    // A text without a zone keeps its clock time. One ending in Z moves to the local date when
    // only the date is asked for, but keeps its own 20:00 when the time is shown.
    EXPECT_EQ(Formatter::dateText("2024-10-05 14:07:00", true), "05 Okt 2024 14:07");
    EXPECT_EQ(Formatter::dateText("2024-10-05T20:00:00Z"), "06 Okt 2024");
    EXPECT_EQ(Formatter::dateText("2024-10-05T20:00:00Z", true), "05 Okt 2024 20:00");
    EXPECT_EQ(Formatter::dateText("kemarin"), "kemarin");
    EXPECT_EQ(Formatter::dateText(std::nullopt), "-");
}

TEST(DateRange, OfAMonthKnowsLeapYears)
{
    EXPECT_EQ(monthRange({2024, 2, 10}), (DateRange{{2024, 2, 1}, {2024, 2, 29}}));
}

TEST(ThousandsInputFormatter, KeepsTheCaretBehindItsDigit)
{
    // "|" is the caret.
    const std::pair<QString, const char*> cases[]{
        {"12|345", "12|.345"}, {"1.2345|", "12.345|"}, {"|.234", "|234"}, {"05|", "5|"},
        {"000|", "0|"},        {"12a34", "1.234|"},    {"abc|", "|"},     {"1234567890123456|", "123.456.789.012.345|"},
    };
    for (const auto& [typed, shown] : cases) {
        // The index of the bar equals the caret's position in the text without it. Sixteen typed
        // digits are cut to fifteen.
        auto edit = ThousandsInputFormatter::formatEditUpdate(QString(typed).remove(u'|'), int(typed.indexOf(u'|')));
        EXPECT_EQ(edit.text.insert(edit.caret, u'|'), shown);
    }
}

} // namespace dg::test
