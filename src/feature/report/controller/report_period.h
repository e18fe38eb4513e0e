#pragma once

#include "core/utils/date_range.h"

#include <QString>

namespace dg {

enum class ReportPreset { today, week, month, lastMonth, custom };

/// The chip text of a preset.
QString labelOf(ReportPreset preset);
/// "ReportPreset.week", for logs and test failures.
QString printedName(ReportPreset preset);

/// Whole local days, the last one included.
struct ReportPeriod {
    QDate start;
    QDate end;
    ReportPreset preset = ReportPreset::custom;

    bool operator==(const ReportPeriod&) const = default;

    /// As seen on the local date of `today`. "7 hari" is seven calendar days, today among them.
    static ReportPeriod of(ReportPreset preset, QDate today);
    static ReportPeriod custom(QDate start, QDate end) { return {start, end, ReportPreset::custom}; }

    DateRange range() const { return {start, end}; }
};

} // namespace dg
