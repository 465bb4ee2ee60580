#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quarn {

/// The whole file, or nothing if it cannot be read.
std::optional<QByteArray> readFile(const QString& path);

/// Replaces the file in one step, readable by its owner alone, and creates its folder if need be.
/// When it returns false, the old file is untouched.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& bytes);

/// Why a file could not be written, as far as can be told after the fact.
enum class FileRefusal {
    /// The disk has too little room left.
    noSpace,
    /// Something other than a file stands in its place, such as a folder.
    notAFile,
    /// Its folder or the file itself refuses to be written.
    notWritable,
};

/// Finds out why writing `bytes` bytes to `path` has just failed.
FileRefusal refusalOf(const QString& path, qsizetype bytes);

/// Renames a damaged file to "<path>.damaged", so that it stops nothing and can still be examined.
/// A copy set aside before is kept: the next goes to "<path>.damaged-2" and so on, and only once
/// there are `kDamagedCopies` does the newest take the place of the last. Returns the new name,
/// or nothing if the file could not be renamed.
std::optional<QString> setAsideDamagedFile(const QString& path);

inline constexpr int kDamagedCopies = 10;

/// Reduces a name from outside to a base name that is harmless and valid on Windows too.
QString safeFileName(const QString& name, const QString& fallback = "download");

} // namespace quarn
