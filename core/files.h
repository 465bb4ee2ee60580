#pragma once

#include "core/failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quarn {

/// The whole file, or nothing if it cannot be read.
std::optional<QByteArray> readFile(const QString& path);

/// Why a file could not be written: found by `replaceFile` as the write fails, or afterwards by
/// `refusalOf` for a file that another library writes. The learner hears one sentence for each
/// kind, wherever it is told (`reasonOf`).
struct WriteFailure {
    enum class Kind {
        /// The disk is full, or the user's quota used up.
        noRoom,
        /// Something other than a file stands in its place, such as a folder.
        notAFile,
        /// The place takes no files: no permission, read-only, or its folder is no folder.
        refused,
        /// Anything else; `reason` says what the system said.
        other,
    };

    Kind kind;
    /// The system's own words, for the log and for `other`.
    QString reason;

    bool operator==(const WriteFailure&) const = default;
};

/// Replaces the file in one step, readable by its owner alone, and creates its folder if need be.
/// When it returns false, the old file is untouched.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& bytes);
/// The same, and says why it failed; nothing once the file holds `bytes`.
[[nodiscard]] std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes);

/// A file that the learner asked for could not be written. The error dialog says why.
class WriteRefusal : public Failure {
public:
    WriteRefusal(QString path, WriteFailure failure);

    const QString& path() const { return m_path; }
    const WriteFailure& failure() const { return m_failure; }

private:
    QString m_path;
    WriteFailure m_failure;
};

/// `writeFileAtomically` for a file that the learner asked for, such as an export: throws a
/// `WriteRefusal` when it cannot be written, for the learner to hear of it.
void writeRequestedFile(const QString& path, const QByteArray& bytes);

/// Finds out why writing `bytes` bytes to `path` has just failed, as far as can be told after the
/// fact: never `other`.
WriteFailure refusalOf(const QString& path, qsizetype bytes);

/// Renames a damaged file to "<path>.damaged", so that it stops nothing and can still be examined.
/// A copy set aside before is kept: the next goes to "<path>.damaged-2" and so on, and only once
/// there are `kDamagedCopies` does the newest take the place of the last. Returns the new name,
/// or nothing if the file could not be renamed.
std::optional<QString> setAsideDamagedFile(const QString& path);

inline constexpr int kDamagedCopies = 10;

/// Reduces a name from outside to a base name that is harmless and valid on Windows too.
QString safeFileName(const QString& name, const QString& fallback = "download");

} // namespace quarn
