#pragma once

#include "core/database/outbox_row.h"

namespace dg::test {

/// Saves an offline sale of one pack of the sandbox's coffee, in the running application; under a new key unless one is
/// given.
OutboxRow queueSale(std::optional<QString> clientId = {});

} // namespace dg::test
