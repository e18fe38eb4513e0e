#pragma once

#include "feature/report/controller/report_period.h"
#include "ui/ui.h"

namespace dg {

/// The presets as chips, and the period's dates below them. It holds no period of its own.
QWidget* WPeriodBar(ui::Prop<ReportPeriod> period, std::function<void(ReportPeriod)> onChanged);

} // namespace dg
