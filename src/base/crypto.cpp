/*
 * Derives keys from passwords and encrypts byte arrays through OpenSSL. A derived key has just the
 * length that sealing demands, and each failing step throws instead of handing back a partial
 * result.
 */
#include "base/crypto.h"

#include "base/random.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace dg {
namespace {

constexpr int keySize = 32;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the encryption failed");
}

const unsigned char* in(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

QByteArray deriveKey(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QByteArray key(keySize, '\0');
    require(PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), in(salt), int(salt.size()), iterations,
                              EVP_sha256(), keySize, out(key))
            == 1);
    return key;
}

Sealed seal(const QByteArray& plain, const QByteArray& key)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The cipher reads 32 key bytes whatever the array holds, and OpenSSL takes lengths as int, so
    // both are checked before any pointer is passed.
    require(context && key.size() == keySize && std::in_range<int>(plain.size()));

    // The nonce is drawn anew for each call, because GCM loses its protection when one repeats
    // under the same key. The ciphertext is as long as the plain text.
    Sealed sealed{randomBytes(nonceSize), QByteArray(plain.size(), '\0'), QByteArray(tagSize, '\0')};
    int written = 0;
    require(EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, in(key), in(sealed.nonce)) == 1);
    require(EVP_EncryptUpdate(context.get(), out(sealed.ciphertext), &written, in(plain), int(plain.size())) == 1);
    // Adds no bytes in this mode but completes the tag, which can therefore be read only
    // afterwards.
    require(EVP_EncryptFinal_ex(context.get(), out(sealed.ciphertext) + written, &written) == 1);
    require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, out(sealed.tag)) == 1);
    return sealed;
}

} // namespace dg
