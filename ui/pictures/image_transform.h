#pragma once

#include "core/task.h"

#include <QByteArray>

namespace quarn {

/// Cuts off the margin that has the colour of the top left pixel, and yields the rest as PNG.
/// Nothing if the bytes are no picture or all of it has that colour.
Task<std::optional<QByteArray>> cropTransparentSpace(QByteArray picture);

} // namespace quarn
