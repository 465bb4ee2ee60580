#pragma once

#include "core/task.h"

#include <QString>

namespace quarn {

struct Platform;

/// Asks where to save a PDF, saves it and opens it. A failure is only logged.
Task<> downloadAndSavePdf(Platform& platform, QByteArray bytes, QString fileName);

} // namespace quarn
