#pragma once

#include <QString>

#include <map>
#include <variant>

namespace quarn {

/// A flag, an integer, a real or a text; empty for an entry of a kind that this release cannot
/// read.
using PreferenceValue = std::variant<std::monostate, bool, qint64, double, QString>;
using PreferenceValues = std::map<QString, PreferenceValue>;

/// The entries of the file; none if it is missing, or if it is damaged and has been set aside.
PreferenceValues readPreferenceFile(const QString& path);
[[nodiscard]] bool writePreferenceFile(const QString& path, const PreferenceValues& values);

} // namespace quarn
