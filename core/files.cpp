#include "core/files.h"

#include "core/log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

namespace quarn {

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return !replaceFile(path, bytes);
}

namespace {

bool isNoFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

/// Whether the disk that `path` would lie on has too little room left for `bytes` bytes.
bool lacksRoom(const QString& path, qsizetype bytes) {
    // Room for the file beside the one that it replaces, and for the file system's own records.
    constexpr qsizetype kMargin = 64 << 10;
    // The nearest folder that is there, for the disk that it lies on.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).absolutePath())
        folder = QFileInfo(folder).absolutePath();
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.bytesAvailable() < bytes + kMargin;
}

} // namespace

std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes) {
    using enum WriteFailure::Kind;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return WriteFailure{refused, "Cannot make the folder " + folder};
    QSaveFile file(path);
    // QSaveFile misses a failure of the last buffered write, hence the flush.
    if (file.open(QIODevice::WriteOnly) &&
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return std::nullopt;
    const QString reason = file.errorString();
    if (isNoFile(path))
        return WriteFailure{notAFile, reason};
    // Qt tells a full disk by this kind on Linux, and a place that refuses by those of opening.
    // On Windows a full disk is a plain write error, so the disk itself is asked.
    switch (file.error()) {
    case QFileDevice::ResourceError: return WriteFailure{noRoom, reason};
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError: return WriteFailure{refused, reason};
    default: return WriteFailure{lacksRoom(path, bytes.size()) ? noRoom : other, reason};
    }
}

WriteRefusal::WriteRefusal(QString path, WriteFailure failure)
    : Failure("Could not write " + QFileInfo(path).fileName() + ": " + failure.reason),
      m_path(std::move(path)),
      m_failure(std::move(failure)) {}

void writeRequestedFile(const QString& path, const QByteArray& bytes) {
    if (std::optional<WriteFailure> failure = replaceFile(path, bytes))
        throw WriteRefusal(path, std::move(*failure));
}

WriteFailure refusalOf(const QString& path, qsizetype bytes) {
    using enum WriteFailure::Kind;
    if (isNoFile(path))
        return {notAFile, "Something other than a file stands in its place"};
    if (lacksRoom(path, bytes))
        return {noRoom, "The disk has too little room left"};
    return {refused, "The file or its folder refuses to be written"};
}

std::optional<QString> setAsideDamagedFile(const QString& path) {
    // The first copy is the one most likely to hold what was lost, so it is never replaced.
    QString aside = path + ".damaged";
    for (int copy = 2; QFile::exists(aside) && copy <= kDamagedCopies; ++copy)
        aside = path + ".damaged-" + QString::number(copy);
    if (QFile::exists(aside))
        QFile::remove(aside);
    const QString name = QFileInfo(path).fileName();
    if (!QFile::rename(path, aside)) {
        logError("Could not set the damaged file " + name + " aside");
        return std::nullopt;
    }
    logWarning("Set the damaged file " + name + " aside as " + QFileInfo(aside).fileName());
    return aside;
}

QString safeFileName(const QString& name, const QString& fallback) {
    static const QRegularExpression folders(R"(^.*[/\\])",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression forbidden(R"([<>:"|?*\p{Cc}\p{Cf}])");
    static const QRegularExpression edges(R"(^[. ]+|[. ]+$)");
    static const QRegularExpression device(R"(^(con|prn|aux|nul|com\d|lpt\d) *(\.|$))",
                                           QRegularExpression::CaseInsensitiveOption);
    constexpr qsizetype longest = 120;

    // The end is kept, because it holds the extension.
    QString safe = QString(name).remove(folders).replace(forbidden, "_").right(longest);
    // The cut may halve a character, and no pattern matches a text with half of one.
    if (!safe.isEmpty() && safe.front().isLowSurrogate())
        safe.remove(0, 1);
    safe.remove(edges);
    if (safe.isEmpty())
        return fallback;
    return device.match(safe).hasMatch() ? '_' + safe : safe;
}

} // namespace quarn
