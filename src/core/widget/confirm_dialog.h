#pragma once

#include "base/task.h"
#include "ui/prop.h"

namespace dg {

struct ConfirmDialogOptions {
    QString title;
    QString message;
    /// Below the message, such as a field for a reason.
    ui::Builder extra;
    QString cancel = "Batal";
    QString confirm = "Hapus";
    QString confirmId;
};

/// Asks before something is destroyed. True only when the user confirms.
Task<bool> showConfirmDialog(const ConfirmDialogOptions& options);

} // namespace dg
