#pragma once

#include "core/task.h"

#include <QTime>

namespace quarn {

class Context;

/// Asks for a time of day in a dialog, typed or set on a 24-hour dial. Yields nothing if it is
/// cancelled.
Task<std::optional<QTime>> showTimePicker(Context& context, QTime initial);

} // namespace quarn
