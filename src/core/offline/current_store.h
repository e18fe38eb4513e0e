#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace dg {

/// Gives the id of the store that is chosen at the moment of asking.
using CurrentStore = std::function<std::optional<QString>()>;

} // namespace dg
