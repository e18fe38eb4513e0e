#pragma once

#include "core/widget/w_tone.h"
#include "repository/r_report/model/sale_list_model.h"
#include "ui/ui.h"

namespace dg {

/// Goes with `saleStatusLabel`.
WTone saleStatusTone(const std::optional<QString>& paymentStatus, const std::optional<QString>& status);

/// One sale of a list. It reacts to a tap only where it has `onTap`.
QWidget* WSaleCard(const SaleListItemModel& sale, ui::Action onTap = {});

} // namespace dg
