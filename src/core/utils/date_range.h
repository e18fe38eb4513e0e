#pragma once

#include <QDate>

namespace dg {

/// Whole days, both ends included.
struct DateRange {
    QDate start;
    QDate end;

    bool operator==(const DateRange&) const = default;
};

inline DateRange monthRange(QDate day)
{
    return {QDate(day.year(), day.month(), 1), QDate(day.year(), day.month(), day.daysInMonth())};
}

} // namespace dg
