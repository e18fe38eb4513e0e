/*
 * Declares the function that gives the platform's own handling of permissions.
 */
#pragma once

#include "plugins/permissions/permissions.h"

namespace dg {

std::shared_ptr<Permissions> systemPermissions();

} // namespace dg
