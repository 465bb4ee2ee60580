#pragma once

#include "ui/theme/icon_data.h"
#include "ui/tree/element.h"

namespace quarn {

/// Says, in grey, why there is nothing to show.
struct EmptyView {
    IconData icon;
    QString text;

    Element build(Context& context) const;
};

} // namespace quarn
