#pragma once

#include "core/database/outbox_row.h"

namespace dg::test {

/// Saves an offline sale of one pack of the sandbox's coffee, in the running application.
OutboxRow queueSale();

} // namespace dg::test
