/*
 * Gives a salary slip's payment status as text or pill.
 */
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace dg {

QString slipStatusLabel(const std::optional<QString>& status);
QWidget* WSlipStatus(const std::optional<QString>& status);

} // namespace dg
