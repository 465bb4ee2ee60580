#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The overview of the L17 logbook: all drives, their filters, and the ways to a new drive, to the
/// export and to cars and companions.
struct LogbookTab {
    StatePtr createState() const;
};

} // namespace quarn
