#pragma once

#include "base/task.h"

#include <QDate>

namespace dg::ui {

struct DateLimits {
    QDate first;
    QDate last;
};

Task<std::optional<QDate>> showDatePicker(DateLimits limits, QDate initial);

/// Gives the first and the last day, which may be the same.
Task<std::optional<std::pair<QDate, QDate>>> showDateRangePicker(DateLimits limits, QDate start, QDate end);

} // namespace dg::ui
