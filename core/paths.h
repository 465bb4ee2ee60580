#pragma once

#include <QByteArray>
#include <QString>

namespace quarn {

/// The folder of the user's preferences, caches and marker files. It may not exist yet.
QString applicationSupportDirectory();
/// The path of `name` in the application-support directory.
QString applicationSupportPath(const QString& name);
void setApplicationSupportDirectory(const QString& directory);

/// The folder of the libraries that the application loads when it first needs them: data/, beside
/// `app` itself.
QString moduleDirectory();
void setModuleDirectory(const QString& directory);

/// The folder that ships as data/assets.
QString assetDirectory();
void setAssetDirectory(const QString& directory);
/// The file of an asset such as "assets/banner/error.svg"; the leading "assets/" is optional.
/// Empty if `name` would leave the asset folder.
QString assetPath(const QString& name);
/// Throws a `Failure` if the asset cannot be read.
QByteArray readAsset(const QString& name);

} // namespace quarn
