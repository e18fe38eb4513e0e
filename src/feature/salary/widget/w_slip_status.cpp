/*
 * Turns a slip's payment status into a label and a coloured pill.
 */
#include "feature/salary/widget/w_slip_status.h"

#include "core/widget/w_ui.h"

namespace dg {

QString slipStatusLabel(const std::optional<QString>& status)
{
    if (status == "paid")
        return "Dibayar";
    // Another status is shown as it came.
    return status == "due" ? "Belum dibayar" : orDash(status);
}

// Everything but "paid", even a missing status, gets the warning tone.
QWidget* WSlipStatus(const std::optional<QString>& status)
{
    return WPill(slipStatusLabel(status), status == "paid" ? WTone::success : WTone::warning);
}

} // namespace dg
