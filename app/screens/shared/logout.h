#pragma once

#include "core/task.h"

namespace quarn {

class Stores;

/// Signs the person out and returns to the start. A failure on the way is shown, and stops nothing.
Task<> logout(Stores& stores);

} // namespace quarn
