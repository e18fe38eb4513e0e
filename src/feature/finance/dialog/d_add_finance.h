#pragma once

#include "base/task.h"

#include <functional>

namespace dg {

struct DAddFinance {
    /// True when an entry was saved. `savedAfterLeaving` runs instead where the sheet was left while it saved.
    static Task<bool> show(std::function<void()> savedAfterLeaving = {});
};

} // namespace dg
