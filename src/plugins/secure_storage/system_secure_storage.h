#pragma once

#include "plugins/secure_storage/secure_storage.h"

namespace dg {

struct SecretsPlace {
    /// What the secrets are filed under.
    QString name;
    /// For a system that seals secrets and leaves it to the program to keep them.
    QString folder;
};

/// The Secret Service or KWallet on Linux, the Data Protection API on Windows.
std::shared_ptr<SecureStorage> systemSecureStorage(SecretsPlace place);

} // namespace dg
