/*
 * Gives all preferences one process-wide store, opened and migrated by a single shared task. Reads
 * of values go straight to the loaded store and throw before it is open; changes go through
 * `change`, which starts the opening if needed, waits for it and then applies the change. The
 * first `init` decides the migrations, so start-up must pass them before anything else changes a
 * preference.
 */
#include "core/preferences/preference.h"

#include "core/failure.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/preferences/preference_store.h"

#include <QCryptographicHash>

namespace quarn {
namespace {

const QString kMigrationVersion = "migration_version";

// `store` exists from the first `init` or `useStore`, `isLoaded` turns true once `open` is done,
// and `initialisation` is the task that `init` returns.
struct SharedStore {
    std::unique_ptr<PreferenceStore> store;
    bool isLoaded = false;
    std::optional<Task<>> initialisation;
};

SharedStore& shared() {
    // Never destroyed: the store is a QObject and would outlive the application object.
    static auto* const instance = new SharedStore;
    return *instance;
}

std::unique_ptr<PreferenceStore> createUserStore() {
    // The support folder's path goes into the service name, so that different folders keep their
    // secrets apart in one keyring.
    const QByteArray profile = QCryptographicHash::hash(applicationSupportDirectory().toUtf8(),
                                                        QCryptographicHash::Sha256);
    return std::make_unique<PreferenceStore>(
        applicationSupportPath("preferences.json"),
        createSystemSecretStore("Vumbel-" + profile.toHex().left(8)));
}

PreferenceStore& loadedStore() {
    if (!shared().isLoaded)
        throw Failure("Preferences not initialized yet");
    return *shared().store;
}

Task<> runPreferencesMigrations(PreferenceStore& store, PreferenceMigrations migrations) {
    // `get_if` yields null for a missing key as well as for a value of another kind; both count as
    // version 0.
    const auto* const stored = std::get_if<qint64>(store.find(kMigrationVersion));
    const qint64 current = stored ? *stored : 0;
    logDebug(QString("Current local storage migration version (%1): %2")
                 .arg(kMigrationVersion)
                 .arg(current));
    // The map iterates in ascending order. With 1 stored and steps 1 to 3 given, step 1 is
    // skipped, then 2 and 3 run.
    for (const auto& [version, migrate] : migrations) {
        if (version <= current)
            continue;
        logDebug(QString("Starting preference migration to version %1...").arg(version));
        try {
            co_await migrate(store);
            // Recorded after each step, so a failure in step 3 leaves 2 as the version and the
            // next start resumes at 3.
            co_await store.set(kMigrationVersion, qint64(version), PreferenceKind::copy);
        } catch (const std::exception& failure) {
            throw Failure(QString("Failed to migrate preferences to version %1: %2")
                              .arg(version)
                              .arg(failure.what()));
        }
        logDebug(QString("Successfully migrated to version %1").arg(version));
    }
}

Task<> openAndMigrate(PreferenceStore& store, PreferenceMigrations migrations) {
    co_await store.open();
    // From here on values can be read, even while migrations are still running or after one has
    // failed.
    shared().isLoaded = true;
    co_await runPreferencesMigrations(store, std::move(migrations));
}

/// Belongs to the store, so a change is made whether or not its caller waits.
Task<bool> changeWhenOpen(PreferenceStore& store,
                          std::function<Task<bool>(PreferenceStore&)> apply) {
    co_await Preference::init();
    co_return co_await apply(store);
}

Task<bool> change(std::function<Task<bool>(PreferenceStore&)> apply) {
    // Makes sure that `shared().store` exists before it is dereferenced below; the opening itself
    // is awaited in `changeWhenOpen`.
    launch(Preference::init());
    return changeWhenOpen(*shared().store, std::move(apply));
}

template <class T>
Task<bool> showUnlessStored(TypedPreference<T> preference, T seen, std::function<Task<>()> show) {
    if (preference.value() == seen)
        co_return true;
    // The value is stored only after `show` has finished, so a hint whose `show` throws appears
    // again.
    co_await show();
    co_await preference.set(seen);
    co_return false;
}

} // namespace

Task<> Preference::init(PreferenceMigrations migrations) {
    SharedStore& state = shared();
    if (!state.store)
        state.store = createUserStore();
    if (!state.initialisation)
        state.initialisation = openAndMigrate(*state.store, std::move(migrations));
    return *state.initialisation;
}

Task<> Preference::clearStorage() {
    co_await change([](PreferenceStore& store) { return store.clear(); });
}

void Preference::switchToRamOnly() {
    loadedStore().switchToRamOnly();
}

bool Preference::isRamOnly() {
    return shared().store && shared().store->isRamOnly();
}

const Notifier& Preference::noticed() {
    return loadedStore().noticed();
}

std::vector<PreferenceNotice> Preference::takeNotices() {
    return loadedStore().takeNotices();
}

std::optional<WriteFailure> Preference::refusal() {
    return loadedStore().refusal();
}

Task<bool> Preference::confirmNotices() {
    return change([](PreferenceStore& store) { return store.confirmNotices(); });
}

void Preference::useStore(std::unique_ptr<PreferenceStore> store) {
    // Resets all three members, so reads throw until the next `init` has opened the store.
    shared() = {.store = std::move(store)};
}

Task<bool> Preference::remove() const {
    // Key and kind are copied, because the change may run after this preference is gone.
    return change(
        [key = key(), kind = m_kind](PreferenceStore& store) { return store.remove(key, kind); });
}

const PreferenceValue* Preference::getFromPrefs() const {
    return loadedStore().find(key());
}

Task<bool> Preference::setInPrefs(PreferenceValue value) const {
    return change([key = key(), value, kind = m_kind](PreferenceStore& store) {
        return store.set(key, value, kind);
    });
}

void Preference::throwWrongKind() const {
    throw Failure("The preference " + key() + " holds a value of another kind");
}

Task<bool> SeenDialogPreference::openIfUnseen(std::function<Task<>()> show) const {
    return showUnlessStored<bool>(*this, true, std::move(show));
}

Task<bool> SeenKeyDialogPreference::openIfUnseen(QString key, std::function<Task<>()> show) const {
    return showUnlessStored<QString>(*this, std::move(key), std::move(show));
}

} // namespace quarn
