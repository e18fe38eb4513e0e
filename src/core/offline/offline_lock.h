#pragma once

#include "base/task.h"

#include <QString>

namespace dg {

/// Signing out, changing the store and closing the shift would strand unsent sales. They go ahead only at a count of 0.
struct OfflineLock {
    /// -1 when the outbox cannot be read.
    static Task<int> unsent();
    /// `action` is a phrase in lower case, such as "keluar".
    static QString message(int count, const QString& action);
};

} // namespace dg
