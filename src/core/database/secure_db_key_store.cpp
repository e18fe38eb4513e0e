/*
 * Fetches the database key from secure storage, or makes and stores one.
 */
#include "core/database/secure_db_key_store.h"

#include "base/random.h"
#include "core/errors/failure.h"

namespace dg {

Task<QString> SecureDbKeyStore::key()
{
    const QString name = "dagangora.offline_db_key";
    try {
        // 32 random bytes make 64 hex digits; a stored value of another length is replaced.
        if (const auto stored = co_await storage_->read(name); stored && stored->size() == 64)
            co_return *stored;
        const QString made = randomBytes(32).toHex();
        co_await storage_->write(name, made);
        co_return made;
    } catch (...) {
        throw DatabaseFailure();
    }
}

} // namespace dg
