/*
 * Keeps secrets in the desktop's keyring through QtKeychain. Each operation creates a job inside
 * its own coroutine and awaits `run`, which starts the job and turns its `finished` signal into a
 * task. The task answers true for success and false for a missing entry, and throws for other
 * errors; each operation decides what a missing entry means to it.
 */
#include "plugins/secure_storage/system_secure_storage.h"

#include "base/event_loop.h"

#include <qt6keychain/keychain.h>

namespace dg {
namespace {

/// Runs a job, and answers whether its entry was there.
Task<bool> run(QKeychain::Job& job, const QString& key)
{
    const Completer<bool> completer;
    job.setKey(key);
    // The job is a local variable of the awaiting coroutine, so it must not delete itself.
    job.setAutoDelete(false);
    // Queued, since whoever awaits this deletes the job.
    QObject::connect(
        &job, &QKeychain::Job::finished, &job,
        [&job, completer, work = PendingWork()] {
            if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
                completer.complete(job.error() == QKeychain::NoError);
            else
                completer.fail(std::make_exception_ptr(std::runtime_error(job.errorString().toStdString())));
        },
        Qt::QueuedConnection);
    job.start();
    return completer.task();
}

class KeychainStorage final : public SecureStorage {
public:
    explicit KeychainStorage(QString service) : service_(std::move(service)) {}

    Task<std::optional<QString>> read(QString key) override
    {
        QKeychain::ReadPasswordJob job(service_);
        const bool found = co_await run(job, key);
        // The text is read while the job is still alive, before the coroutine ends.
        co_return found ? std::optional(job.textData()) : std::nullopt;
    }

    Task<> write(QString key, QString value) override
    {
        QKeychain::WritePasswordJob job(service_);
        job.setTextData(value);
        // A missing entry is harmless to a read, but here it means that nothing was stored, so it
        // becomes an exception.
        if (!co_await run(job, key))
            throw std::runtime_error("there is no keyring to write to");
    }

    Task<> remove(QString key) override
    {
        QKeychain::DeletePasswordJob job(service_);
        // The answer is dropped, so a missing entry counts as removed, while other errors still
        // throw through the await.
        co_await run(job, key);
    }

private:
    QString service_;
};

} // namespace

std::shared_ptr<SecureStorage> systemSecureStorage(SecretsPlace place)
{
    // The folder is not used, since the keyring keeps the entries itself.
    return std::make_shared<KeychainStorage>(std::move(place.name));
}

} // namespace dg
