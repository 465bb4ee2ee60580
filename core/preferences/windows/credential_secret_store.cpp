/*
 * Serves `SecretStore` from the Credential Manager. Its coroutines never suspend, so the Windows
 * call is over when the task comes back, and operations take effect in call order. An error
 * becomes a `Failure` that the task keeps until it is awaited.
 */
#include "core/failure.h"
#include "core/preferences/secret_store.h"
#include "core/preferences/windows/credential_manager.h"

#include <system_error>

namespace quarn {
namespace {

/// The Credential Manager. It never prompts, so every operation is done when its call returns.
class CredentialSecretStore : public SecretStore {
public:
    explicit CredentialSecretStore(QString service) : m_service(std::move(service)) {}

    Task<std::optional<QString>> read(QString key) override {
        const std::optional<std::string> secret = call(win32::readCredential, key);
        co_return secret ? std::optional(QString::fromStdString(*secret)) : std::nullopt;
    }

    Task<> write(QString key, QString value) override {
        // Stored as UTF-8, so the size limit counts bytes: 1000 characters of three bytes each are
        // too many.
        call(win32::writeCredential, key, value.toStdString());
        co_return;
    }

    Task<> remove(QString key) override {
        call(win32::removeCredential, key);
        co_return;
    }

private:
    template <class Result, class... Arguments>
    Result call(Result (*operation)(const std::wstring&, const Arguments&...), const QString& key,
                const Arguments&... arguments) const {
        try {
            // Service `main` and key `auth_token` name the entry `main/auth_token`; with another
            // form, entries already stored would not be found.
            return operation(QString(m_service + '/' + key).toStdWString(), arguments...);
        } catch (const std::system_error& error) {
            throw Failure(QString::fromLocal8Bit(error.what()));
        }
    }

    QString m_service;
};

} // namespace

std::unique_ptr<SecretStore> createSystemSecretStore(const QString& service) {
    return std::make_unique<CredentialSecretStore>(service);
}

} // namespace quarn
