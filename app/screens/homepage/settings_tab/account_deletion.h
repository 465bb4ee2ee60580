#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Asks twice, deletes the account and signs out.
void startAccountDeletion(Context& context);

} // namespace quarn
