#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// The only page of a build that the backend no longer serves. It leads to the download.
struct UpdateScreen {
    Element build(Context& context) const;
};

} // namespace quarn
