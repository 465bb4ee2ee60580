#pragma once

#include <QString>

namespace quarn {

/// The text of a gzip-compressed UTF-8 asset. Throws a `Failure` if it is missing or neither.
QString readGzipAsset(const QString& name);

} // namespace quarn
