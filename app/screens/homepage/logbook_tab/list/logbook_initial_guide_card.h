#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The three first steps, shown while the logbook has no drive.
struct LogbookInitialGuideCard {
    Callback onNewDrive;

    Element build(Context& context) const;
};

} // namespace quarn
