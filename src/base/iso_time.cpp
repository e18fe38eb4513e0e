/*
 * Reads times with one anchored pattern, lets QDate and QTime reject impossible values, and folds
 * a zone's offset into UTC.
 */
#include "base/iso_time.h"

#include <QRegularExpression>

namespace dg {

std::optional<QDateTime> parseIsoTime(const QString& text)
{
    static const QRegularExpression pattern(R"(\A(\d{4})-?(\d\d)-?(\d\d))"
                                            R"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
                                            R"( ?([zZ]|([-+])(\d\d)(?::?(\d\d))?)?)?\z)");
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A group that matched nothing reads as 0, so a bare date becomes midnight and "Z" an offset
    // of 0.
    const auto number = [&](int group) { return match.captured(group).toInt(); };

    const QDate date(number(1), number(2), number(3));
    // The fraction becomes milliseconds: "5" is padded to 500, "123456" cut to 123.
    const QTime time(number(4), number(5), number(6), match.captured(7).leftJustified(3, u'0', true).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (!match.hasCaptured(8))
        return QDateTime(date, time);
    const int offset = (number(10) * 3600 + number(11) * 60) * (match.captured(9) == u'-' ? -1 : 1);
    // "19:30+07:00" has the offset 25200, which is taken off to give 12:30 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-offset);
}

QString isoTime(const QDateTime& time)
{
    return time.toString(Qt::ISODateWithMs);
}

QString isoDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

} // namespace dg
