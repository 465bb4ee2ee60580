#pragma once

#include <QStringList>

#include <string>

namespace quarn::test {

/// The profile's files, by their path within it.
QStringList storedFiles();

/// Where any of `words` can be read, as UTF-8 or UTF-16, in the profile's files or in `log`: a line
/// such as "admin in cache.db" for each find.
QStringList tracesOf(const QStringList& words, const std::string& log);

} // namespace quarn::test
