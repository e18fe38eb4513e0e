#pragma once

#include <QDateTime>

#include <optional>

namespace dg {

/// Reads an ISO 8601 date, or a date and a time joined by "T" or a blank. With a zone the result is in UTC, without
/// one it is local time.
std::optional<QDateTime> parseIsoTime(const QString& text);

/// "2026-03-06T19:30:00.000", followed by "Z" for a time in UTC.
QString isoTime(const QDateTime& time);
/// "2026-03-06"
QString isoDay(QDate day);

} // namespace dg
