#pragma once

#include <nlohmann/json_fwd.hpp>

namespace dg {

/// Keeps the order of keys, and 12 apart from 12.0: both matter on the wire.
using Json = nlohmann::ordered_json;

} // namespace dg
