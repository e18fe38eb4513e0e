/*
 * Remembers the finished intro as the text "1" under one key of the secure storage; any other
 * value counts as not seen.
 */
#include "core/storage/intro_storage.h"

namespace dg {
namespace {

constexpr auto key = "dagangora.intro_seen";

} // namespace

Task<bool> SecureIntroStorage::seen()
{
    auto stored = co_await attempt(storage_->read(key));
    co_return stored && *stored == "1";
}

Task<> SecureIntroStorage::markSeen()
{
    co_await attempt(storage_->write(key, "1"));
}

} // namespace dg
