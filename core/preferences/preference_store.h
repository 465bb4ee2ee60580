#pragma once

#include "core/preferences/preference_file.h"
#include "core/preferences/secret_store.h"

#include <QStringList>

namespace quarn {

/// All preferences, held in memory and written through to a file or, for the secret keys, to a
/// `SecretStore`. A change shows in memory at once; its task says whether it was also stored.
class PreferenceStore : public QObject {
public:
    PreferenceStore(QString path, std::unique_ptr<SecretStore> secrets);

    /// The keys that are protected at rest and never reach the file.
    static const QStringList& secretKeys();

    Task<> open();

    const PreferenceValue* find(const QString& key) const;
    Task<bool> set(QString key, PreferenceValue value);
    Task<bool> remove(QString key);
    Task<bool> clear();

    /// From now on changes stay in memory. What was loaded stays readable, except the secrets of
    /// a signed-in person, which would sign in every later user of this computer.
    void switchToRamOnly();
    bool isRamOnly() const { return m_ramOnly; }

private:
    Task<> loadSecret(QString key);
    Task<bool> store(QString key);
    Task<bool> storeSecret(QString key);
    bool storeFile() const;

    QString m_path;
    std::unique_ptr<SecretStore> m_secrets;
    PreferenceValues m_values;
    bool m_secretsAnswer = true;
    bool m_ramOnly = false;
};

} // namespace quarn
