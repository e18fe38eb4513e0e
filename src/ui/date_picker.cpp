/*
 * Shows a calendar in a dialog and gives the chosen day or range to the awaiting caller. Both
 * public functions open it through `showCalendar`; the single-day one keeps only the first date of
 * the pair. `Calendar` holds the start, the end and the visible month as observables: presses
 * write them, and the heading, the arrows and the day styles read them.
 */
#include "ui/date_picker.h"

#include "base/clock.h"
#include "ui/button.h"
#include "ui/dynamic.h"
#include "ui/overlay.h"
#include "ui/scroll.h"

#include <QLocale>

namespace dg::ui {
namespace {

using Range = std::pair<QDate, QDate>;

const QLocale& indonesian()
{
    static const QLocale locale(QLocale::Indonesian, QLocale::Indonesia);
    return locale;
}

// A month is stood for by its first day, so 3 May and 17 May both give 1 May and compare equal.
QDate monthOf(QDate date)
{
    return {date.year(), date.month(), 1};
}

class Calendar final : public View {
public:
    // `bounded` reads `limits_` and `month_` reads `start_`, so the members have to stay declared
    // in this order.
    Calendar(DateLimits limits, Range initial, bool picksRange)
        : limits_(limits),
          picksRange_(picksRange),
          start_(bounded(initial.first)),
          end_(bounded(initial.second)),
          month_(monthOf(start_()))
    {}

    QWidget* build() override
    {
        // With only a start picked, `last()` repeats it, and the result is a range of one day.
        const auto confirm = [this] { route()->close(Range(start_(), last())); };
        const auto monthName = [this] { return indonesian().toString(month_(), "MMMM yyyy"); };
        // The grid is keyed by the visible month: picking a day restyles the buttons that are
        // there, while another month builds new ones.
        return column(
            {.gap = 8, .padding = {12, 20, 12, 12}},
            {column({.gap = 4, .padding = {12, 0, 12, 6}},
                    {caption(picksRange_ ? "Pilih rentang tanggal" : "Pilih tanggal"),
                     text([this] { return heading(); }, {.size = 20, .weight = 700, .fit = true})}),
             divider(),
             row({}, {step(icons::keyboardDoubleArrowLeft, "Tahun sebelumnya", -12),
                      step(icons::chevronLeft, "Bulan sebelumnya", -1),
                      expanded(text(monthName, {.size = 15, .weight = 600, .align = Qt::AlignHCenter, .maxLines = 1})),
                      step(icons::chevronRight, "Bulan berikutnya", 1),
                      step(icons::keyboardDoubleArrowRight, "Tahun berikutnya", 12)}),
             keyed([this] { return month_(); }, [this](QDate month) { return days(month); }),
             row({.gap = 4, .justify = Justify::end},
                 {textButton({.label = "Batal", .onTap = [this] { route()->close(); }}),
                  filledButton({.id = "datePicker.confirm", .label = "Pilih", .onTap = confirm, .height = 40})})});
    }

private:
    // `std::clamp` requires that `first` is not after `last`. `day` also uses this as a test: a
    // date within the limits comes back unchanged.
    QDate bounded(QDate date) const { return std::clamp(date, limits_.first, limits_.last); }
    QDate last() const { return end_->isValid() ? end_() : start_(); }

    QString heading() const
    {
        if (!picksRange_)
            return indonesian().toString(start_(), "dddd, d MMM yyyy");
        const auto format = [](QDate date) { return date.isValid() ? indonesian().toString(date, "d MMM yyyy") : "…"; };
        return format(start_()) + " – " + format(end_());
    }

    QWidget* step(Icon symbol, const QString& name, int months)
    {
        // A jump past a limit lands on the limit's month. If 15 March is the first day allowed, a
        // step of -12 from June is clamped to 15 March and gives 1 March. From March itself the
        // target is the month already shown, which disables the button.
        const auto target = [this, months] { return monthOf(bounded(month_->addMonths(months))); };
        return iconButton({.icon = symbol,
                           .toolTip = name,
                           .onTap = [this, target] { month_ = target(); },
                           .enabled = [this, target] { return target() != month_(); }});
    }

    QWidget* days(QDate month)
    {
        Children cells;
        for (int weekday = 1; weekday <= 7; ++weekday) {
            cells.push_back(box({.height = 28, .align = Qt::AlignCenter},
                                text(indonesian().dayName(weekday, QLocale::ShortFormat),
                                     {.size = 12, .weight = 600, .color = colors::hint})));
        }
        // Always six weeks, so that the buttons stay under the mouse from month to month.
        for (int i = 0; i < 42; ++i) {
            // The grid starts on the Monday on or before the first. If the first is a Wednesday,
            // weekday 3, cell 0 lies two days before it and cell 2 is the first itself. At most 6
            // leading cells and 31 days fill 37 of the 42.
            const QDate date = month.addDays(i + 1 - month.dayOfWeek());
            cells.push_back(monthOf(date) == month ? day(date) : space(40));
        }
        return grid({.columns = 7, .gap = 2}, cells);
    }

    QWidget* day(QDate date)
    {
        const bool isOffered = bounded(date) == date;
        const auto isEnd = [this, date] { return date == start_() || date == last(); };
        const auto style = [=, this] {
            const bool isBetween = date > start_() && date < last();
            return BoxStyle{.color = isEnd()     ? colors::primary
                                     : isBetween ? colors::primaryTint
                                                 : colors::none,
                            .border = date == Clock::today() ? colors::primary : colors::none,
                            .radius = 10,
                            .height = 40,
                            .align = Qt::AlignCenter};
        };
        const auto ink = [=] { return isEnd() ? colors::white : isOffered ? colors::ink : colors::lineStrong; };
        return pressable(
            {.id = date.toString(Qt::ISODate), .onTap = [this, date] { pick(date); }, .enabled = isOffered}, style,
            text(QString::number(date.day()), {.weight = 500, .color = ink}));
    }

    // An open range is closed only by a day on or after its start; the same day twice gives a
    // range of one day. With 5 to 9 set, pressing 7 starts anew at 7, pressing 4 then moves the
    // start to 4, and pressing 6 makes it 4 to 6. A single date takes the second branch each time.
    void pick(QDate date)
    {
        if (picksRange_ && !end_->isValid() && date >= start_()) {
            end_ = date;
        } else {
            start_ = date;
            end_ = QDate();
        }
    }

    DateLimits limits_;
    bool picksRange_;
    Observable<QDate> start_;
    Observable<QDate> end_;
    Observable<QDate> month_;
};

Task<std::optional<Range>> showCalendar(DateLimits limits, Range initial, bool picksRange)
{
    // `Range` has to be the type that `confirm` passes to `close`.
    return resultOf<Range>(showDialog({.id = "datePicker", .width = 360}, [&](const RouteRef&) {
        return scrollView({}, view<Calendar>(limits, initial, picksRange));
    }));
}

} // namespace

Task<std::optional<QDate>> showDatePicker(DateLimits limits, QDate initial)
{
    const auto range = co_await showCalendar(limits, {initial, initial}, false);
    co_return range ? std::optional(range->first) : std::nullopt;
}

Task<std::optional<Range>> showDateRangePicker(DateLimits limits, QDate start, QDate end)
{
    return showCalendar(limits, {start, end}, true);
}

} // namespace dg::ui
