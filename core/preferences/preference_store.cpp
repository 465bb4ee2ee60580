#include "core/preferences/preference_store.h"

#include "core/clock.h"
#include "core/log.h"

namespace quarn {
namespace {

/// A locked keyring never answers, and the start must not hang on it.
constexpr auto kSecretStoreTimeout = 3s;

const QStringList kPersonalSecrets{"auth_token", "auth_account", "ticket_code",
                                   "cloud_refresh_token"};

/// Holds the `PreferenceNotice` of a reset that the learner has not confirmed.
const QString kUnconfirmedReset = "unconfirmed_preferences_reset";

/// A file that refuses a write is tried again after this long, twice as long after each further
/// refusal, but never after longer than `kLongestRetryWait`.
constexpr std::chrono::seconds kFirstRetryWait = 5s;
constexpr std::chrono::seconds kLongestRetryWait = 5min;

bool isSecret(const QString& key) {
    return PreferenceStore::secretKeys().contains(key);
}

} // namespace

PreferenceStore::PreferenceStore(QString path, std::unique_ptr<SecretStore> secrets)
    : HeldForFile(Content::settings), m_path(std::move(path)), m_secrets(std::move(secrets)) {}

const QStringList& PreferenceStore::secretKeys() {
    static const QStringList keys = kPersonalSecrets + QStringList{"exam_code", "exam_password"};
    return keys;
}

Task<> PreferenceStore::open() {
    PreferenceFile file = readPreferenceFile(m_path);
    m_values = std::move(file.values);
    if (file.wasDamaged) {
        const auto reset =
            m_values.empty() ? PreferenceNotice::reset : PreferenceNotice::partlyReset;
        m_values[kUnconfirmedReset] = qint64(reset);
        // A new, whole file in place of the one set aside, which also keeps the notice.
        storeFile();
    }
    if (const auto* const reset = std::get_if<qint64>(find(kUnconfirmedReset));
        reset && (*reset == qint64(PreferenceNotice::reset) ||
                  *reset == qint64(PreferenceNotice::partlyReset)))
        notice(PreferenceNotice(*reset));
    try {
        // One after another, so that a store that is away is asked only once.
        for (const QString& key : secretKeys())
            co_await loadSecret(key);
    } catch (const std::exception& failure) {
        m_secretsAnswer = false;
        logWarning("No protected store answers, so secrets are kept only for this run", failure);
    }
}

Task<> PreferenceStore::loadSecret(QString key) {
    if (const auto secret = co_await withTimeout(m_secrets->read(key), kSecretStoreTimeout))
        m_values[key] = *secret;
}

const PreferenceValue* PreferenceStore::find(const QString& key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
}

Task<bool> PreferenceStore::set(QString key, PreferenceValue value, PreferenceKind kind) {
    m_values[key] = std::move(value);
    return store(std::move(key), kind);
}

Task<bool> PreferenceStore::remove(QString key, PreferenceKind kind) {
    m_values.erase(key);
    return store(std::move(key), kind);
}

Task<bool> PreferenceStore::clear() {
    m_values.clear();
    if (m_ramOnly)
        co_return true;
    m_unwrittenKeys.insert({});
    std::vector<Task<bool>> removals{readyTask(storeFile())};
    for (const QString& key : secretKeys())
        removals.push_back(storeSecret(key));
    co_return std::ranges::all_of(co_await whenAll(removals), std::identity());
}

void PreferenceStore::switchToRamOnly() {
    m_ramOnly = true;
    m_unwritten = false;
    m_unwrittenKeys.clear();
    m_refusal.reset();
    if (std::exchange(m_toldRefusal, std::nullopt))
        m_noticed.notifyListeners();
    m_retry.cancel();
    for (const QString& key : kPersonalSecrets)
        m_values.erase(key);
}

Task<bool> PreferenceStore::store(QString key, PreferenceKind kind) {
    if (m_ramOnly)
        return readyTask(true);
    if (isSecret(key))
        return storeSecret(std::move(key));
    if (kind == PreferenceKind::setting)
        m_unwrittenKeys.insert(std::move(key));
    return readyTask(storeFile());
}

Task<bool> PreferenceStore::storeSecret(QString key) {
    const auto* const text = std::get_if<QString>(find(key));
    if (!m_secretsAnswer) {
        // A keyring that is unlocked later must still forget whoever was signed in before.
        launch(this, [removal = m_secrets->remove(key)]() -> Task<> {
            try {
                co_await removal;
            } catch (const std::exception&) {
                logDebug("The protected store is still away");
            }
        });
        co_return false;
    }
    try {
        co_await withTimeout(text ? m_secrets->write(key, *text) : m_secrets->remove(key),
                             kSecretStoreTimeout);
        co_return true;
    } catch (const std::exception& failure) {
        logWarning("The protected store refused " + key, failure);
        co_return false;
    }
}

Task<bool> PreferenceStore::confirmNotices() {
    m_notices.clear();
    if (!m_values.contains(kUnconfirmedReset))
        return readyTask(true);
    // The notice comes again if that is lost, which is a copy's loss.
    return remove(kUnconfirmedReset, PreferenceKind::copy);
}

bool PreferenceStore::writeHeld() {
    // The secrets have no file: where the protected store is away, they last for the run anyway.
    return !m_unwritten || m_ramOnly || storeFile();
}

bool PreferenceStore::storeFile() {
    const bool written = writeFile();
    if (written) {
        if (std::exchange(m_unwritten, false))
            logInfo("The preferences could be written again");
        m_unwrittenKeys.clear();
        m_refusal.reset();
        m_retries = 0;
        m_retry.cancel();
    } else {
        logWarning("Could not write the preferences to " + m_path + ", so memory keeps them");
        m_unwritten = true;
        retryLater();
    }
    const std::optional<WriteFailure> now = refusal();
    // Told once, as the trouble first touches the person's settings.
    if (const auto before = std::exchange(m_toldRefusal, now); now && !before)
        notice(PreferenceNotice::unwritten);
    else if (now != before)
        m_noticed.notifyListeners();
    return written;
}

std::optional<WriteFailure> PreferenceStore::refusal() const {
    return m_unwritten && !m_unwrittenKeys.empty() ? m_refusal : std::nullopt;
}

bool PreferenceStore::writeFile() {
    PreferenceValues ordinary = m_values;
    std::erase_if(ordinary, [](const auto& entry) { return isSecret(entry.first); });
    const QByteArray bytes = preferenceFileBytes(ordinary);
    m_refusal = replaceFile(m_path, bytes);
    return !m_refusal;
}

void PreferenceStore::retryLater() {
    if (m_retry.isActive())
        return;
    const auto wait = std::min(kFirstRetryWait * (1 << std::min(m_retries, 6)), kLongestRetryWait);
    ++m_retries;
    m_retry = Clock::current().after(wait, [this] {
        // Only what is still unwritten; a switch to memory alone means that nothing is.
        if (m_unwritten && !m_ramOnly)
            storeFile();
    });
}

void PreferenceStore::notice(PreferenceNotice notice) {
    m_notices.push_back(notice);
    m_noticed.notifyListeners();
}

} // namespace quarn
