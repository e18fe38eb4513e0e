/*
 * Exports the unsent sales to an encrypted file and opens it again with Node.js, whose crypto
 * module stands in for an independent reader. This pins the file format and the key derivation,
 * not just that our own code can undo itself. The other tests check that salt and nonce are fresh
 * for each export and that a failed write leaves no file behind. Node must be on the path.
 */
#include "core/offline/outbox_export.h"
#include "support/offline_test.h"

#include <QDir>
#include <QProcess>

namespace dg::test {
namespace {

using OutboxExportTest = OfflineTest;

/// By an implementation that shares no code with ours.
std::optional<Json> decrypt(const QString& path, const QString& passPhrase)
{
    // The script stops with code 2 if the header differs. With a wrong key, final() throws because
    // the tag does not match, and as output is written only after that, the caller gets nothing to
    // parse.
    const QString script = R"(
        const crypto = require('crypto'), fs = require('fs');
        const file = JSON.parse(fs.readFileSync(process.argv[1])), bytes = name => Buffer.from(file[name], 'base64');
        if (file.format !== 'dagangora-outbox-v1' || file.kdf !== 'pbkdf2-sha256' || file.iterations !== 100000)
            process.exit(2);
        const key = crypto.pbkdf2Sync(fs.readFileSync(0), bytes('salt'), file.iterations, 32, 'sha256');
        const cipher = crypto.createDecipheriv('aes-256-gcm', key, bytes('nonce'), {authTagLength: 16});
        cipher.setAuthTag(bytes('mac'));
        process.stdout.write(Buffer.concat([cipher.update(bytes('ciphertext')), cipher.final()]));)";
    QProcess node;
    node.start("node", {"-e", script, path});
    node.write(passPhrase.toUtf8());
    // The script reads the pass phrase up to the end of its input, so without this it would wait
    // until the time-out.
    node.closeWriteChannel();
    EXPECT_TRUE(node.waitForFinished(90'000));
    return tryParseJson(node.readAllStandardOutput());
}

TEST_F(OutboxExportTest, OnlyItsPassPhraseOpensTheUnsentSales)
{
    download();
    const OutboxRow waiting = sell("waiting");
    sell("refused");
    sell("sent");
    // A refused sale has not reached the books, so it must be exported along with the waiting one;
    // the synced one must not.
    await(db->markResult("refused", OutboxStatus::failed, {.error = "Tidak sah."}));
    await(db->markResult("sent", OutboxStatus::synced));

    // Spaces at both ends and a letter outside ASCII show that the phrase is used exactly as
    // typed, in UTF-8.
    const QString passPhrase = " kata sandi é ";
    const ExportedQueue saved = await(OutboxExport::save(db, passPhrase, folder.filePath("documents")));
    EXPECT_EQ(saved.path, folder.filePath("documents/dagangora-antrean-20260320103000.json"));
    EXPECT_EQ(saved.sales, 2);

    const Json content = decrypt(saved.path, passPhrase).value();
    EXPECT_EQ(content["exported_at"], "2026-03-20T03:30:00.003Z");
    EXPECT_EQ(content["sales"].at(0)["last_error"], "Tidak sah.");
    // Compares the whole entry, so a field added to the export or lost from it fails here.
    EXPECT_EQ(content["sales"].at(1), (Json{{"client_id", "waiting"},
                                            {"store_id", store},
                                            {"offline_no", waiting.offlineNo},
                                            {"status", "pending"},
                                            {"last_error", nullptr},
                                            {"payload", waiting.payload}}));
    EXPECT_FALSE(decrypt(saved.path, passPhrase.trimmed()));
}

TEST_F(OutboxExportTest, NeverRepeatsASaltOrANonce)
{
    // Content and pass phrase are the same both times, so a difference can come only from fresh
    // random values. With AES-GCM, using a nonce twice under one key would break the encryption.
    const Json first = parseJson(await(OutboxExport::encrypt({}, "12345678")));
    const Json second = parseJson(await(OutboxExport::encrypt({}, "12345678")));
    EXPECT_NE(first["salt"], second["salt"]);
    EXPECT_NE(first["nonce"], second["nonce"]);
}

TEST_F(OutboxExportTest, AFileThatCannotBeWrittenIsAFailureAndLeavesNothing)
{
    const QDir documents(folder.filePath("documents"));
    // A folder under the very name that the export will choose makes the write fail. The name is
    // known because the test's clock stands at 10:30:00.
    ASSERT_TRUE(documents.mkpath("dagangora-antrean-20260320103000.json"));
    failureOf<std::runtime_error>(OutboxExport::save(db, "12345678", documents.path()));
    // Hidden files are listed too, so a temporary file left behind would show. The blocking folder
    // itself is not a file and does not count.
    EXPECT_EQ(documents.entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
} // namespace dg::test
