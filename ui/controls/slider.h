#pragma once

#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

/// Picks a number from a range, by dragging or with the arrow keys, Home and End. It fills the
/// width, shows a value outside the range at the nearer end, and is disabled without `onChanged`.
struct Slider {
    double value = 0;
    double min = 0;
    double max = 1;
    /// The number of equal steps; 0 is continuous.
    int divisions = 0;
    /// Shown above the thumb while it is held or hovered, and read out as the value.
    QString label;
    /// For screen readers.
    QString name;
    std::function<void(double)> onChanged;
    /// The drag has ended, or a key has moved the thumb.
    std::function<void(double)> onChangeEnd;
    QColor color;

    StatePtr createState() const;
};

} // namespace quarn
