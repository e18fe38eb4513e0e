/*
 * Turns a report preset into its label, its printed name and its span of days.
 */
#include "feature/report/controller/report_period.h"

#include <QStringList>

namespace dg {

QString labelOf(ReportPreset preset)
{
    switch (preset) {
    case ReportPreset::today: return "Hari ini";
    case ReportPreset::week: return "7 hari";
    case ReportPreset::month: return "Bulan ini";
    case ReportPreset::lastMonth: return "Bulan lalu";
    case ReportPreset::custom: break;
    }
    return "Pilih tanggal";
}

QString printedName(ReportPreset preset)
{
    static const QStringList names{"today", "week", "month", "lastMonth", "custom"};
    // Indexed by the enum's value, so the names must keep the order of ReportPreset.
    return "ReportPreset." + names.value(int(preset));
}

ReportPeriod ReportPeriod::of(ReportPreset preset, QDate today)
{
    const QDate first(today.year(), today.month(), 1);
    switch (preset) {
    // Both ends count: on 10 March this runs from 4 to 10 March.
    case ReportPreset::week: return {today.addDays(-6), today, preset};
    case ReportPreset::month: return {first, today, preset};
    // On 10 March this gives 1 February to the last day of February, leap years included.
    case ReportPreset::lastMonth: return {first.addMonths(-1), first.addDays(-1), preset};
    case ReportPreset::today:
    case ReportPreset::custom: break;
    }
    return {today, today, preset};
}

} // namespace dg
