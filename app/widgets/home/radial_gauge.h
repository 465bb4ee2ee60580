#pragma once

#include "core/clock.h"
#include "ui/tree/component.h"

#include <QColor>
#include <QList>

namespace quarn {

/// An open ring with one arc per value, all from the same start. The arcs grow when the gauge is
/// first shown, and again when values or colours change.
struct RadialGauge {
    /// From 0 to 100, in increasing order: the first lies on top.
    QList<double> values;
    QList<QColor> colors;
    QColor trackColor;
    /// The ring's thickness, as a share of its radius.
    double strokeFraction = 0.3;
    /// The gauge is a square of 64 times this.
    double scale = 1;
    Milliseconds duration = 800ms;

    StatePtr createState() const;
};

} // namespace quarn
