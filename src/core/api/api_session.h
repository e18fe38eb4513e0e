#pragma once

#include "base/task.h"

#include <QString>

namespace dg {

/// The session as the client reads it.
class ApiSession {
public:
    virtual ~ApiSession() = default;

    virtual QString language() const { return "id"; }
    virtual Task<std::optional<QString>> token() = 0;
    virtual std::optional<QString> storeId() const = 0;
    /// Ends the session after a 401.
    virtual Task<> onUnauthorized() = 0;
};

} // namespace dg
