#pragma once

#include "ui/theme/colors.h"
#include "ui/tree/element.h"

namespace quarn {

/// While loading, dims its child, keeps all input from it and shows a spinner on top.
struct Loadable {
    bool loading = false;
    Element child;
    QColor color = Colors::white;

    Element build(Context& context) const;
};

} // namespace quarn
