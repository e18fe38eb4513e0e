#pragma once

#include "plugins/secure_storage/secure_storage.h"

namespace dg {

/// The key of the encrypted offline database, made on first need.
class SecureDbKeyStore : public Shared {
public:
    explicit SecureDbKeyStore(std::shared_ptr<SecureStorage> storage) : storage_(std::move(storage)) {}

    Task<QString> key();

private:
    std::shared_ptr<SecureStorage> storage_;
};

} // namespace dg
