#pragma once

#include "plugins/connectivity/connectivity.h"

namespace dg {

/// Over Qt's network information: the Network List Manager on Windows, NetworkManager or GLib on Linux.
std::shared_ptr<Connectivity> systemConnectivity();

} // namespace dg
