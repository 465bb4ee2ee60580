/*
 * Answers where the program's folders lie, from three process-wide strings that the setters fill.
 * Only the support folder has a fallback, below the user's data folder; the other two stay empty
 * until set. Asset names are resolved and confined to the asset folder by `assetPath`, through
 * which `readAsset` goes.
 */
#include "core/paths.h"

#include "core/failure.h"
#include "core/files.h"

#include <QDir>
#include <QOperatingSystemVersion>
#include <QStandardPaths>

namespace quarn {
namespace {

QString supportFolder;
QString moduleFolder;
QString assetFolder;

QString userDataRoot() {
    // Qt's generic location is the local profile on Windows; the host looks in the roaming one.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

QString applicationSupportDirectory() {
    return supportFolder.isEmpty() ? userDataRoot() + "/Vumbel/Vumbel" : supportFolder;
}

QString applicationSupportPath(const QString& name) {
    return applicationSupportDirectory() + '/' + name;
}

void setApplicationSupportDirectory(const QString& directory) {
    supportFolder = directory;
}

QString moduleDirectory() {
    return moduleFolder;
}

void setModuleDirectory(const QString& directory) {
    moduleFolder = directory;
}

QString assetDirectory() {
    return assetFolder;
}

void setAssetDirectory(const QString& directory) {
    // Cleaned here because `assetPath` compares it as a prefix with a cleaned path.
    assetFolder = QDir::cleanPath(directory);
}

QString assetPath(const QString& name) {
    const QString relative = name.startsWith("assets/") ? name.section('/', 1) : name;
    if (relative.startsWith('/') || relative.contains('\\') || relative.contains(':'))
        return {};
    const QString path = QDir::cleanPath(assetFolder + '/' + relative);
    // With the folder /a/assets, the name "../x" cleans to /a/x and yields an empty path; the
    // slash in the comparison also keeps out a sibling such as /a/assets2.
    return path.startsWith(assetFolder + '/') ? path : QString();
}

QByteArray readAsset(const QString& name) {
    const auto bytes = readFile(assetPath(name));
    if (!bytes)
        throw Failure("Unable to load asset: " + name);
    return *bytes;
}

} // namespace quarn
