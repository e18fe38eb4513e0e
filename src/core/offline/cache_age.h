#pragma once

namespace dg {

enum class CacheAge { none, fresh, stale, expired };

} // namespace dg
