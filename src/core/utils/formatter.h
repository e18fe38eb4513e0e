#pragma once

#include "base/number.h"

#include <QDateTime>

#include <optional>

namespace dg {

/// Money, quantities and dates as Indonesian text. What is missing is shown as "-".
class Formatter {
public:
    /// A number in any form that a record may hold it in. A text that is no plain decimal counts as missing.
    struct Amount {
        Amount(std::nullopt_t = std::nullopt) {}
        Amount(Decimal number) : value(std::move(number)) {}
        Amount(Number number) : value(number.toDecimal()) {}
        Amount(std::integral auto number) : Amount(Number(number)) {}
        Amount(double number) : Amount(Number(number)) {}
        Amount(const QString& text) : value(Decimal::parse(text)) {}
        Amount(const char* text) : Amount(QString(text)) {}
        template <class T>
        Amount(const std::optional<T>& number) : Amount(number ? Amount(*number) : Amount())
        {}

        std::optional<Decimal> value;
    };

    /// "Rp 15.000,5"
    static QString currency(const Amount& amount, bool withSymbol = true);
    /// "1.200", "1,5"
    static QString qty(const Amount& amount);

    /// "05 Okt 2024", in local time.
    static QString date(const std::optional<QDateTime>& time);
    static QString date(const std::optional<QDate>& day);
    /// "05 Okt 2024 14:07", in local time.
    static QString dateTime(const std::optional<QDateTime>& time);
    /// For a date that the service sent as text. One that cannot be read is shown as it came.
    static QString dateText(const std::optional<QString>& text, bool withTime = false);
    /// "Oktober 2024"
    static QString month(const std::optional<QDateTime>& time);
    static QString month(const std::optional<QDate>& day);

    /// The text with every character but 0 to 9 left out.
    static QString digits(const QString& text);

    /// Any of Qt's date patterns with Indonesian names. The time is not converted to local time.
    static QString pattern(const QDateTime& time, const QString& format);
    static QString pattern(QDate day, const QString& format);
};

} // namespace dg
