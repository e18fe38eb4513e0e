#pragma once

#include <QByteArray>

namespace dg {

/// A 256-bit key by PBKDF2 with HMAC-SHA-256. It is slow on purpose, so it belongs on a worker thread.
QByteArray deriveKey(const QByteArray& password, const QByteArray& salt, int iterations);

struct Sealed {
    QByteArray nonce;
    QByteArray ciphertext;
    QByteArray tag;
};

/// Encrypts with AES-256-GCM under a new 12-byte nonce.
Sealed seal(const QByteArray& plain, const QByteArray& key);

} // namespace dg
