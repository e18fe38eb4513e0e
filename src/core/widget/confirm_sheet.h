#pragma once

#include "base/task.h"

#include <QString>

namespace dg {

struct ConfirmSheetOptions {
    QString title;
    QString message;
    QString confirm = "Lanjutkan";
    bool danger = false;
};

/// True only when the user confirms.
Task<bool> showConfirmSheet(const ConfirmSheetOptions& options);

} // namespace dg
