#pragma once

#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// A ring filled to `value` (0 to 1); without a value it spins for as long as it is shown. It
/// stays round, in the middle of any larger space that it is made to fill.
struct CircularProgress {
    std::optional<double> value;
    double size = 36;
    double strokeWidth = 4;
    QColor color;
    QColor trackColor;

    Element build(Context& context) const;
};

/// The same as a bar that fills the width.
struct LinearProgress {
    std::optional<double> value;
    double height = 4;
    QColor color;
    QColor trackColor;
    Radii radii = kPill;

    Element build(Context& context) const;
};

} // namespace quarn
