/*
 * Shows preset chips above the dates of the period and passes each choice to `onChanged`. A fixed
 * preset is turned into dates from today at the tap, while the custom one goes through a dialog
 * coroutine that may end without a call. Both the selected chip and the dates read `period`, so a
 * choice shows only once the caller has changed the value behind it.
 */
#include "feature/report/widget/w_period_bar.h"

#include "core/utils/formatter.h"

namespace dg {

using namespace ui;

namespace {

// Takes both arguments by value, so that the coroutine still has them after the tap handler has
// returned. A dialog closed without a range leaves the period as it was.
Task<> pickCustom(ReportPeriod shown, std::function<void(ReportPeriod)> onChanged)
{
    const QDate today = Clock::today();
    const auto picked =
        co_await showDateRangePicker({.first = QDate(today.year() - 10, 1, 1), .last = today}, shown.start, shown.end);
    if (picked)
        onChanged(ReportPeriod::custom(picked->first, picked->second));
}

} // namespace

QWidget* WPeriodBar(Prop<ReportPeriod> period, std::function<void(ReportPeriod)> onChanged)
{
    Children chips;
    for (const ReportPreset preset : {ReportPreset::today, ReportPreset::week, ReportPreset::month,
                                      ReportPreset::lastMonth, ReportPreset::custom}) {
        const bool isCustom = preset == ReportPreset::custom;
        chips.push_back(chip({.id = "period." + QString::number(int(preset)),
                              .label = labelOf(preset),
                              .icon = isCustom ? icons::calendarMonth.outlined() : Icon(),
                              .selected = [period, preset] { return period().preset == preset; },
                              .onTap =
                                  [period, preset, isCustom, onChanged] {
                                      if (isCustom)
                                          spawn(pickCustom(period(), onChanged));
                                      else
                                          onChanged(ReportPeriod::of(preset, Clock::today()));
                                  }}));
    }
    // A period of one day, such as today, shows a single date instead of a range from a day to
    // itself.
    const auto dates = [period] {
        const ReportPeriod shown = period();
        return shown.start == shown.end ? Formatter::date(shown.start)
                                        : Formatter::date(shown.start) + " – " + Formatter::date(shown.end);
    };
    return column({.gap = 8}, {scrollView({.axis = Qt::Horizontal}, row({.gap = 8}, chips)),
                               text(dates, {.size = 13, .color = colors::muted})});
}

} // namespace dg
