#pragma once

#include "core/clock.h"
#include "core/files.h"
#include "core/held_for_file.h"
#include "core/notifier.h"
#include "core/preferences/preference_file.h"
#include "core/preferences/secret_store.h"

#include <QStringList>

#include <set>

namespace quarn {

/// All preferences, held in memory and written through to a file or, for the secret keys, to a
/// `SecretStore`. A change shows in memory at once; its task says whether it was also stored. A
/// file that refuses a change is written again, at the next change and after ever longer waits,
/// until it takes it.
class PreferenceStore : public QObject, public HeldForFile {
public:
    PreferenceStore(QString path, std::unique_ptr<SecretStore> secrets);

    /// The keys that are protected at rest and never reach the file.
    static const QStringList& secretKeys();

    Task<> open();

    const PreferenceValue* find(const QString& key) const;
    /// `kind` says whether it is a setting of the person's or a copy (`PreferenceKind`).
    Task<bool> set(QString key, PreferenceValue value, PreferenceKind kind);
    Task<bool> remove(QString key, PreferenceKind kind);
    Task<bool> clear();

    /// From now on changes stay in memory. What was loaded stays readable, except the secrets of
    /// a signed-in person, which would sign in every later user of this computer.
    void switchToRamOnly();
    bool isRamOnly() const { return m_ramOnly; }

    /// Notifies when a notice comes, each once, as the trouble starts; and when the refusal of
    /// the file begins to touch the person's settings, changes its cause or ends.
    const Notifier& noticed() const { return m_noticed; }
    /// The notices that have come since the last call.
    std::vector<PreferenceNotice> takeNotices() { return std::exchange(m_notices, {}); }
    /// The learner has read the notices given: a reset is not told again.
    Task<bool> confirmNotices();
    /// Whether memory holds changes that the file has refused.
    bool isUnwritten() const { return m_unwritten; }
    /// Why the file refuses changes of the person's settings, while memory alone holds some;
    /// nothing while it holds none, or only copies (`PreferenceKind::copy`).
    std::optional<WriteFailure> refusal() const;
    bool writeHeld() override;

private:
    Task<> loadSecret(QString key);
    Task<bool> store(QString key, PreferenceKind kind);
    Task<bool> storeSecret(QString key);
    /// Writes the file, and on a failure plans to write it again.
    bool storeFile();
    /// Whether the file took them; else `m_refusal` says why.
    bool writeFile();
    void retryLater();
    void notice(PreferenceNotice notice);

    QString m_path;
    std::unique_ptr<SecretStore> m_secrets;
    PreferenceValues m_values;
    bool m_secretsAnswer = true;
    bool m_ramOnly = false;
    bool m_unwritten = false;
    /// The settings changed since the file last took a write; empty for a clearing.
    std::set<QString> m_unwrittenKeys;
    std::optional<WriteFailure> m_refusal;
    /// `refusal` as last told.
    std::optional<WriteFailure> m_toldRefusal;
    /// The writes tried again since the file last took one.
    int m_retries = 0;
    Timer m_retry;
    std::vector<PreferenceNotice> m_notices;
    Notifier m_noticed;
};

} // namespace quarn
