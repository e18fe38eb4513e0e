/*
 * Draws bytes from OpenSSL and shapes 16 of them into a UUID.
 */
#include "base/random.h"

#include <QUuid>

#include <openssl/rand.h>

#include <stdexcept>

namespace dg {

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    // A failure throws, so that the zeros are not handed out as random.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("the random source failed");
    return bytes;
}

QString randomUuid()
{
    QByteArray bytes = randomBytes(16);
    // The high half of this byte is the version: 0xAB becomes 0x4B.
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

} // namespace dg
