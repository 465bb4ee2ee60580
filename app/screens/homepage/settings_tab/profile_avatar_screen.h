#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The destination "Einstellungen". Staff, who have no learner record, get the entries that need
/// none.
struct ProfileAvatarScreen {
    Element build(Context& context) const;
};

} // namespace quarn
