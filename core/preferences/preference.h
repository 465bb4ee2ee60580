#pragma once

#include "core/files.h"
#include "core/notifier.h"
#include "core/preferences/preference_file.h"
#include "core/task.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace quarn {

class PreferenceStore;

/// The steps that bring the stored keys of older releases up to date, by their numbers from 1.
using PreferenceMigrations = std::map<int, std::function<Task<>(PreferenceStore&)>>;

/// The key of one setting in the process-wide preference store, and the operations on that store.
/// A preference has no default: each reader supplies its own.
class Preference {
public:
    /// Each declaration says what it keeps: a `setting` of the person's, or a `copy` that the
    /// backend or the program gives anew (`PreferenceKind`); there is no default.
    constexpr Preference(const char* key, PreferenceKind kind) : m_key(key), m_kind(kind) {}

    QString key() const { return m_key; }
    /// Yields whether the removal was also stored.
    Task<bool> remove() const;

    /// Opens the store and runs the pending migrations, once; every call yields that same work.
    static Task<> init(PreferenceMigrations migrations = {});
    static Task<> clearStorage();
    /// From now on nothing reaches the disk or the protected store.
    static void switchToRamOnly();
    static bool isRamOnly();

    /// The opened store's notices for the person at the computer (see `PreferenceStore`).
    static const Notifier& noticed();
    static std::vector<PreferenceNotice> takeNotices();
    static Task<bool> confirmNotices();
    /// Why the file refuses the person's settings just now, if it does (`PreferenceStore`).
    static std::optional<WriteFailure> refusal();

    /// Forgets the opened store. The next `init` opens `store`, or the user's own if none is given.
    static void useStore(std::unique_ptr<PreferenceStore> store);

protected:
    /// Throws before the store has been loaded.
    const PreferenceValue* getFromPrefs() const;
    Task<bool> setInPrefs(PreferenceValue value) const;
    [[noreturn]] void throwWrongKind() const;

private:
    const char* m_key;
    PreferenceKind m_kind;
};

template <class T>
class TypedPreference : public Preference {
public:
    using Preference::Preference;

    /// Nothing if the key is missing. Throws if it holds a value of another kind.
    std::optional<T> value() const {
        const PreferenceValue* const stored = getFromPrefs();
        if (!stored || std::holds_alternative<std::monostate>(*stored))
            return std::nullopt;
        if (!std::holds_alternative<T>(*stored))
            throwWrongKind();
        return std::get<T>(*stored);
    }

    /// `value` reads the new value at once; the task yields whether it was also stored.
    Task<bool> set(T value) const { return setInPrefs(std::move(value)); }
};

using BoolPreference = TypedPreference<bool>;
using IntPreference = TypedPreference<qint64>;
using DoublePreference = TypedPreference<double>;
using StringPreference = TypedPreference<QString>;

/// Whether a one-time hint has been shown.
class SeenDialogPreference : public BoolPreference {
public:
    using BoolPreference::BoolPreference;

    /// Runs `show` unless it has been seen; yields whether it had been.
    Task<bool> openIfUnseen(std::function<Task<>()> show) const;
};

/// The key of the thing for which a hint was last shown.
class SeenKeyDialogPreference : public StringPreference {
public:
    using StringPreference::StringPreference;

    /// Runs `show` unless it was last shown for `key`; yields whether it had been.
    Task<bool> openIfUnseen(QString key, std::function<Task<>()> show) const;
};

} // namespace quarn
