#pragma once

#include "core/task.h"

#include <QString>

namespace quarn {

struct Platform;

/// Asks where to save a PDF, saves it and opens it. A file that cannot be written throws a
/// `WriteRefusal`, for the caller to show.
Task<> downloadAndSavePdf(Platform& platform, QByteArray bytes, QString fileName);

} // namespace quarn
