#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// The explanation of a question, light blue in every theme.
struct InfoBox {
    QString text;

    Element build(Context& context) const;
};

} // namespace quarn
