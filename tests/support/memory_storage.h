/*
 * Holds the secure store's values in a map, and plays a locked store when a test asks for it.
 */
#pragma once

#include "plugins/secure_storage/secure_storage.h"

#include <QMap>

namespace dg::test {

struct MemoryStorage final : SecureStorage {
    Task<std::optional<QString>> read(QString key) override
    {
        check(failReads);
        // An absent key gives no value, while a stored empty text comes back as a text.
        co_return values.contains(key) ? std::optional(values[key]) : std::nullopt;
    }

    Task<> write(QString key, QString value) override
    {
        // Checked before the map is touched, so a failed write leaves the old value in place.
        check(failWrites);
        values[key] = value;
        co_return;
    }

    Task<> remove(QString key) override
    {
        // Removing counts as a write here: `failWrites` stops it too.
        check(failWrites);
        values.remove(key);
        co_return;
    }

    static void check(bool fails)
    {
        if (fails)
            throw std::runtime_error("the store is locked");
    }

    QMap<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;
};

} // namespace dg::test
