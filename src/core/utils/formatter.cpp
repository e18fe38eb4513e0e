/*
 * Turns amounts and dates into Indonesian text, with a dash for a missing value. The currency form
 * builds on qty, which rounds the number and borrows ThousandsInputFormatter for the grouping. The
 * date forms end in pattern, which applies the Indonesian locale. date and dateTime convert a time
 * to local time first, while month takes it as it stands.
 */
#include "core/utils/formatter.h"

#include "base/iso_time.h"
#include "core/utils/thousands_input_formatter.h"

#include <QLocale>

namespace dg {
namespace {

constexpr int fractionDigits = 3;
constexpr auto missing = "-";
constexpr auto datePattern = "dd MMM yyyy";
constexpr auto dateTimePattern = "dd MMM yyyy HH:mm";

const QLocale& indonesian()
{
    static const QLocale locale(QLocale::Indonesian, QLocale::Indonesia);
    return locale;
}

} // namespace

QString Formatter::currency(const Amount& amount, bool withSymbol)
{
    // A missing amount gets no symbol, so it reads "-" and not "Rp -".
    return amount.value && withSymbol ? "Rp " + qty(amount) : qty(amount);
}

QString Formatter::qty(const Amount& amount)
{
    if (!amount.value)
        return missing;
    const QString plain = amount.value->rounded(fractionDigits).toString();
    const qsizetype point = plain.indexOf(u'.');
    // The grouping drops the sign, so it is put back at the end: "-1234.5" is cut to "-1234",
    // grouped to "1.234", and ends as "-1.234,5". Without a point the index is -1, for which left
    // returns the whole text.
    QString text = ThousandsInputFormatter::format(plain.left(point));
    if (point >= 0)
        text += u',' + plain.sliced(point + 1);
    return plain.startsWith(u'-') ? u'-' + text : text;
}

QString Formatter::date(const std::optional<QDateTime>& time)
{
    return time ? date(time->toLocalTime().date()) : missing;
}

QString Formatter::date(const std::optional<QDate>& day)
{
    return day ? pattern(*day, datePattern) : missing;
}

QString Formatter::dateTime(const std::optional<QDateTime>& time)
{
    return time ? pattern(time->toLocalTime(), dateTimePattern) : missing;
}

QString Formatter::dateText(const std::optional<QString>& text, bool withTime)
{
    if (!text)
        return missing;
    const auto time = parseIsoTime(*text);
    if (!time)
        return *text;
    return withTime ? pattern(*time, dateTimePattern) : date(time);
}

QString Formatter::month(const std::optional<QDateTime>& time)
{
    return time ? month(time->date()) : missing;
}

QString Formatter::month(const std::optional<QDate>& day)
{
    return day ? pattern(*day, "MMMM yyyy") : missing;
}

QString Formatter::pattern(const QDateTime& time, const QString& format)
{
    return indonesian().toString(time, format);
}

QString Formatter::pattern(QDate day, const QString& format)
{
    return indonesian().toString(day, format);
}

QString Formatter::digits(const QString& text)
{
    QString kept;
    // Leading zeros are kept, unlike in ThousandsInputFormatter::digitsOf, so "0812-3" gives
    // "08123".
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            kept += c;
    return kept;
}

} // namespace dg
