#pragma once

#include "base/task.h"

namespace dg {

struct DAddFinance {
    /// True when an entry was saved.
    static Task<bool> show();
};

} // namespace dg
