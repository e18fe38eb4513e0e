#pragma once

#include "base/task.h"

#include <QString>

namespace dg {

/// The operating system's protected key-value store. Every operation throws when the store fails.
class SecureStorage : public Shared {
public:
    /// Nothing for a key that is not stored.
    virtual Task<std::optional<QString>> read(QString key) = 0;
    virtual Task<> write(QString key, QString value) = 0;
    /// Removing a key that is not stored succeeds.
    virtual Task<> remove(QString key) = 0;
};

} // namespace dg
