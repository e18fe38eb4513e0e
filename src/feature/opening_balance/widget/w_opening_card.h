/*
 * Declares the status chip and the list card that present an opening balance record.
 */
#pragma once

#include "repository/r_opening_balance/model/opening_balance_model.h"
#include "ui/prop.h"

namespace dg {

QWidget* WOpeningStatusChip(const OpeningBalanceModel& record);
QWidget* WOpeningCard(const OpeningBalanceModel& record, ui::Action onTap);

} // namespace dg
