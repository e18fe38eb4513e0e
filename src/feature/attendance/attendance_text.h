#pragma once

#include <QString>

#include <optional>

namespace dg {

/// A time of day or a duration as the service wrote it, or the mark of an empty clock.
inline QString clockText(const std::optional<QString>& time)
{
    return time && !time->isEmpty() ? *time : "--:--";
}

} // namespace dg
