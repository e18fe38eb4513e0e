#pragma once

#include "base/latest.h"
#include "plugins/secure_storage/secure_storage.h"

namespace dg {

/// The bearer token. Every operation fails with `DatabaseFailure`.
class TokenStorage : public Shared {
public:
    virtual Task<std::optional<QString>> read() = 0;
    /// An empty token is removed instead.
    virtual Task<> write(QString token) = 0;
    virtual Task<> remove() = 0;
};

/// Asks the system's store once, and answers from memory after that.
class SecureTokenStorage final : public TokenStorage {
public:
    explicit SecureTokenStorage(std::shared_ptr<SecureStorage> storage) : storage_(std::move(storage)) {}

    Task<std::optional<QString>> read() override;
    Task<> write(QString token) override;
    Task<> remove() override;

private:
    std::shared_ptr<SecureStorage> storage_;
    std::optional<QString> cached_;
    bool loaded_ = false;
    /// A write that a removal overtook leaves the removal standing.
    Latest removals_;
};

} // namespace dg
