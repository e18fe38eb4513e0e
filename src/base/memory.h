#pragma once

#include "base/task.h"

namespace dg {

/// Hands freed memory back to the system, after the jobs that the shared worker holds now. For the end of large work.
Task<> releaseFreeMemory();

} // namespace dg
