#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <variant>

namespace quarn {

/// A flag, an integer, a real or a text; empty for an entry of a kind that this release cannot
/// read.
using PreferenceValue = std::variant<std::monostate, bool, qint64, double, QString>;
using PreferenceValues = std::map<QString, PreferenceValue>;

/// Whose a value is. A copy comes back by itself, from the backend or the program, at the next
/// start: a school's colours, the number of the migrations run. Only a setting's loss costs the
/// person anything, so only a refused setting is news for them.
enum class PreferenceKind { setting, copy };

/// What the person at the computer has to learn of their settings.
enum class PreferenceNotice {
    /// The file could not be read and has been set aside, so the settings are back at their
    /// defaults. Kept in the new file until it is confirmed.
    reset,
    /// As `reset`, but those that came before the damage could be read back.
    partlyReset,
    /// The file refuses changes of the person's settings, as a full disk does. Memory keeps them,
    /// and they are written as soon as the file takes them (`PreferenceStore::refusal`).
    unwritten,
};

struct PreferenceFile {
    PreferenceValues values;
    /// Whether the file could not be read and has been set aside, also when something other
    /// than a file, such as a folder, stood in its place. `values` then holds the
    /// entries that came before the damage, where there were any.
    bool wasDamaged = false;
};

/// The entries of the file; none if it is missing.
PreferenceFile readPreferenceFile(const QString& path);
[[nodiscard]] bool writePreferenceFile(const QString& path, const PreferenceValues& values);
/// What `writePreferenceFile` writes.
QByteArray preferenceFileBytes(const PreferenceValues& values);

} // namespace quarn
