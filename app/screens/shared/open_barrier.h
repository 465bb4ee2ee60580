#pragma once

#include "app/provider/barrier_service.h"

namespace quarn {

class Context;

/// Tries to open a gate, and opens a dialog that tells how it went.
Task<> openBarrier(Context& context, BarrierQrPayload payload);

} // namespace quarn
