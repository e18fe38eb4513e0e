/*
 * Backs up the sales still waiting in the offline database as one encrypted JSON file. The pending
 * and failed rows are read first, then encrypted in one worker job and written to disk in a
 * second. Salt and iteration count stand in clear beside the ciphertext, because the key cannot be
 * derived again from the pass phrase without them.
 */
#include "core/offline/outbox_export.h"

#include "base/clock.h"
#include "base/crypto.h"
#include "base/iso_time.h"
#include "base/random.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace dg {
namespace {

// Written into each file, so a file itself tells which count its key was derived with.
constexpr int iterations = 100'000;
constexpr int maxSales = 100'000;

QByteArray plainContent(const std::vector<OutboxRow>& rows, const QDateTime& now)
{
    // The list is set up front so that an export without sales still holds an empty array.
    Json content{{"exported_at", isoTime(now.toUTC())}, {"sales", Json::array()}};
    for (const OutboxRow& row : rows) {
        content["sales"].push_back({{"client_id", row.clientId},
                                    {"store_id", row.storeId},
                                    {"offline_no", row.offlineNo},
                                    {"status", row.status},
                                    {"last_error", row.lastError},
                                    {"payload", row.payload}});
    }
    return dumpJson(content);
}

void writeWhole(const QString& path, const QByteArray& content)
{
    // The result of mkpath is not looked at, since a folder that could not be made shows when the
    // file fails to open.
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile replaces the target only on commit, so a throw before that leaves an earlier file
    // of the same name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

} // namespace

QString OutboxExport::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

Task<ExportedQueue> OutboxExport::save(std::shared_ptr<OfflineDb> db, QString passPhrase, QString folder)
{
    auto rows = co_await db->outbox({QStringList{OutboxStatus::pending, OutboxStatus::failed}, maxSales});
    // Counted here because the rows are moved away in the next step.
    const int sales = int(rows.size());
    const QByteArray content = co_await encrypt(std::move(rows), passPhrase);

    const QString path =
        QDir(folder).filePath("dagangora-antrean-" + Clock::now().toString("yyyyMMddHHmmss") + ".json");
    co_await Worker::shared().run([path, content] { writeWhole(path, content); });
    co_return ExportedQueue{QDir::toNativeSeparators(path), sales};
}

Task<QByteArray> OutboxExport::encrypt(std::vector<OutboxRow> rows, QString passPhrase)
{
    // The job owns its rows and pass phrase, so it does not depend on the caller's variables while
    // it runs.
    return Worker::shared().run([rows = std::move(rows), passPhrase, now = Clock::now()] {
        const auto base64 = [](const QByteArray& bytes) { return bytes.toBase64().toStdString(); };
        // A new salt for each file gives the same pass phrase a different key each time.
        const QByteArray salt = randomBytes(16);
        const Sealed sealed = seal(plainContent(rows, now), deriveKey(passPhrase.toUtf8(), salt, iterations));
        return dumpJson({{"format", "dagangora-outbox-v1"},
                         {"kdf", "pbkdf2-sha256"},
                         {"iterations", iterations},
                         {"salt", base64(salt)},
                         {"nonce", base64(sealed.nonce)},
                         {"ciphertext", base64(sealed.ciphertext)},
                         {"mac", base64(sealed.tag)}});
    });
}

} // namespace dg
