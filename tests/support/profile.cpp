/*
 * Sets up state that is global to the process: the application-support directory, the time zone
 * and the store behind `Preference`. As a later `Profile` would take the place of an earlier one,
 * a test keeps just one alive at a time.
 */
#include "tests/support/profile.h"

#include "core/paths.h"
#include "core/preferences/preference.h"
#include "core/preferences/preference_store.h"

#include <QOperatingSystemVersion>

#include <ctime>

namespace quarn::test {
namespace {

// Null while no `Profile` exists, so `Profile::current` may be called only during the life of one.
Profile* currentProfile = nullptr;

// Works on the profile's map instead of one of its own, so the secrets survive when `restart`
// replaces the store.
class MemorySecretStore : public SecretStore {
public:
    explicit MemorySecretStore(std::map<QString, QString>& entries) : m_entries(entries) {}

    Task<std::optional<QString>> read(QString key) override {
        // Asks `contains` first, because `operator[]` would add an empty entry for a missing key.
        co_return m_entries.contains(key) ? std::optional(m_entries[key]) : std::nullopt;
    }
    Task<> write(QString key, QString value) override {
        m_entries[key] = value;
        co_return;
    }
    Task<> remove(QString key) override {
        m_entries.erase(key);
        co_return;
    }

private:
    std::map<QString, QString>& m_entries;
};

} // namespace

Profile::Profile() {
    currentProfile = this;
    setTimeZone("Europe/Vienna");
    setApplicationSupportDirectory(m_directory.path());
    restart();
}

Profile::~Profile() {
    // Members are destroyed after this body, so the store is withdrawn while the directory and
    // `secrets` still exist.
    Preference::useStore(nullptr);
    currentProfile = nullptr;
}

Profile& Profile::current() {
    return *currentProfile;
}

void Profile::restart() {
    Preference::useStore(std::make_unique<PreferenceStore>(
        m_directory.filePath("preferences.json"), std::make_unique<MemorySecretStore>(secrets)));
}

void setTimeZone(const char* name) {
    // Windows' C run time misreads such names; there the computer's own zone has to do.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        qunsetenv("TZ");
    else
        qputenv("TZ", name);
    // Makes the C library take up the changed variable, which `localtime_r` need not do by itself.
    tzset();
}

} // namespace quarn::test
