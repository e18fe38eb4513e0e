#include "core/storage/token_storage.h"

#include "core/errors/guard_storage.h"

namespace dg {
namespace {

constexpr auto key = "dagangora.auth_token";

} // namespace

Task<std::optional<QString>> SecureTokenStorage::read()
{
    if (!loaded_) {
        const auto stored = co_await guardStorage(storage_->read(key));
        // A sign-in or sign-out in the meantime is newer than what was read.
        if (!std::exchange(loaded_, true) && stored && !stored->isEmpty())
            cached_ = stored;
    }
    co_return cached_;
}

Task<> SecureTokenStorage::write(QString token)
{
    if (token.isEmpty())
        co_return co_await remove();
    const auto ticket = removals_.now();
    co_await guardStorage(storage_->write(key, token));
    if (ticket.isCurrent()) {
        cached_ = token;
        loaded_ = true;
    }
}

Task<> SecureTokenStorage::remove()
{
    // Forgotten first, so that the user is signed out even when the store fails.
    cached_.reset();
    loaded_ = true;
    removals_.supersede();
    co_await guardStorage(storage_->remove(key));
}

} // namespace dg
