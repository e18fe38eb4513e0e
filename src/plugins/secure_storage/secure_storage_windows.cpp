/*
 * Keeps each secret in a file of its own, sealed by the Data Protection API. `SealedStorage` works
 * out the path and the label first, then hands the file and sealing work to the shared worker. The
 * work captures copies instead of the storage object, so it does not depend on that object's
 * lifetime. `transformed` serves both directions, and `require` turns each failed step into an
 * exception.
 */
#include "plugins/secure_storage/system_secure_storage.h"

#include "base/worker.h"

#include <QDir>
#include <QSaveFile>

#include <windows.h>

#include <wincrypt.h>

namespace dg {
namespace {

void require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(what);
}

// The blob points into the array and copies nothing, so the array must outlive it and keep its
// size.
DATA_BLOB blobOf(QByteArray& bytes)
{
    return {DWORD(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())};
}

/// Seals or opens with the signed-in user's key. The label ties a sealed secret to its name.
template <class Transform>
QByteArray transformed(Transform transform, QByteArray input, QByteArray label)
{
    DATA_BLOB in = blobOf(input);
    DATA_BLOB entropy = blobOf(label);
    DATA_BLOB out{};
    // With prompts forbidden, the call fails where it would otherwise have to show a dialog.
    require(transform(&in, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out),
            "the system could not seal or open a secret");
    // Copied first, because the system's buffer is wiped and then released with `LocalFree`.
    QByteArray output(reinterpret_cast<const char*>(out.pbData), out.cbData);
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return output;
}

/// One sealed file for each secret. The Credential Manager seals the same way, but holds only 2,560 bytes an entry.
class SealedStorage final : public SecureStorage {
public:
    explicit SealedStorage(SecretsPlace place) : place_(std::move(place)) {}

    Task<std::optional<QString>> read(QString key) override
    {
        return Worker::shared().run([path = pathOf(key), label = labelOf(key)]() -> std::optional<QString> {
            QFile file(path);
            if (!file.exists())
                return std::nullopt;
            // An absent file has already answered with nothing; one that exists but cannot be
            // opened is an error.
            require(file.open(QIODevice::ReadOnly), "a secret could not be read");
            return QString::fromUtf8(transformed(CryptUnprotectData, file.readAll(), label));
        });
    }

    Task<> write(QString key, QString value) override
    {
        return Worker::shared().run([folder = place_.folder, path = pathOf(key), label = labelOf(key), value] {
            // Sealed before the file is opened, so a failure here leaves an earlier secret as it
            // was.
            const QByteArray sealed = transformed(CryptProtectData, value.toUtf8(), label);
            // Writes to a temporary file that replaces the old one on `commit`, so an interrupted
            // write does not leave half a secret.
            QSaveFile file(path);
            require(QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(sealed) == sealed.size()
                        && file.commit(),
                    "a secret could not be written");
        });
    }

    Task<> remove(QString key) override
    {
        return Worker::shared().run([path = pathOf(key)] {
            // `QFile::remove` also fails for a file that is not there, and the second test turns
            // that case into success.
            require(QFile::remove(path) || !QFile::exists(path), "a secret could not be removed");
        });
    }

private:
    // Hex digits make a valid file name from whatever the key contains: "a/b" becomes 612f62 and
    // stays inside the folder. Keys that differ in case stay apart as well, "A" being 41 and "a"
    // 61.
    QString pathOf(const QString& key) const { return place_.folder + '/' + key.toUtf8().toHex(); }
    // Reading must build the same label as writing did. A change to this format would make secrets
    // already stored impossible to open.
    QByteArray labelOf(const QString& key) const { return (place_.name + '/' + key).toUtf8(); }

    SecretsPlace place_;
};

} // namespace

std::shared_ptr<SecureStorage> systemSecureStorage(SecretsPlace place)
{
    return std::make_shared<SealedStorage>(std::move(place));
}

} // namespace dg
