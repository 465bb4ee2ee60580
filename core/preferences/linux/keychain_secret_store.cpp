/*
 * Stores secrets in the desktop's keyring through QtKeychain. Each operation creates a job and
 * hands it to `run`, which sets the key, starts the job and turns its finished signal into a task.
 */
#include "core/failure.h"
#include "core/preferences/secret_store.h"

#include <qt6keychain/keychain.h>

namespace quarn {
namespace {

/// The desktop's keyring. QtKeychain runs its jobs one after another and deletes each when done.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service) : m_service(std::move(service)) {}

    Task<std::optional<QString>> read(QString key) override {
        return run(new QKeychain::ReadPasswordJob(m_service), key);
    }

    Task<> write(QString key, QString value) override {
        auto* const job = new QKeychain::WritePasswordJob(m_service);
        job->setTextData(value);
        co_await run(job, key);
    }

    Task<> remove(QString key) override {
        co_await run(new QKeychain::DeletePasswordJob(m_service), key);
    }

private:
    static Task<std::optional<QString>> run(QKeychain::Job* job, const QString& key) {
        const Completer<std::optional<QString>> done;
        // Captures a copy of `done`, as `run` returns before the job finishes.
        QObject::connect(job, &QKeychain::Job::finished, [done, job] {
            const auto* const reader = qobject_cast<QKeychain::ReadPasswordJob*>(job);
            // Only a read job has text to yield. A missing entry is no failure: reading it yields
            // nothing, and removing it succeeds.
            if (job->error() == QKeychain::NoError && reader)
                done.complete(reader->textData());
            else if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
                done.complete(std::nullopt);
            else
                done.fail(Failure(job->errorString()));
        });
        // Without a keyring the job fails rather than letting QtKeychain store the secret as plain
        // text.
        job->setInsecureFallback(false);
        job->setKey(key);
        job->start();
        return done.task();
    }

    QString m_service;
};

} // namespace

std::unique_ptr<SecretStore> createSystemSecretStore(const QString& service) {
    return std::make_unique<KeychainSecretStore>(service);
}

} // namespace quarn
