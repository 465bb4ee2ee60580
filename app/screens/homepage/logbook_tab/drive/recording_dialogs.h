#pragma once

#include "core/task.h"

namespace quarn {

class Context;

/// Explains, asks for the permission to use the position, and yields whether recording may start.
Task<bool> checkLogbookPermissions(Context& context);

/// The alarm for leaving Austria: a notification, a dialog, and beeps until that is confirmed.
Task<> countryError(Context& context);

} // namespace quarn
