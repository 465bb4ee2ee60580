#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The first page: shows the progress of the `StartUpDecider`, then gives way to the page that it
/// has chosen.
struct DataFetcherScreen {
    StatePtr createState() const;
};

} // namespace quarn
