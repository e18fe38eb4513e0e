#pragma once

#include "plugins/secure_storage/secure_storage.h"

namespace dg {

/// Whether the intro slides were finished. It never fails: at worst they are shown once more.
class IntroStorage : public Shared {
public:
    virtual Task<bool> seen() = 0;
    virtual Task<> markSeen() = 0;
};

class SecureIntroStorage final : public IntroStorage {
public:
    explicit SecureIntroStorage(std::shared_ptr<SecureStorage> storage) : storage_(std::move(storage)) {}

    Task<bool> seen() override;
    Task<> markSeen() override;

private:
    std::shared_ptr<SecureStorage> storage_;
};

} // namespace dg
