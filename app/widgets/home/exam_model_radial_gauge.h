#pragma once

#include "ui/tree/component.h"

#include <QColor>
#include <QList>

namespace quarn {

/// A module's progress: the compartments' shares around the overall percentage. The lowest
/// compartment is the red that the others leave.
struct ExamModelRadialGauge {
    double percentage = 0;
    /// One share and one colour for each compartment, the highest first.
    QList<double> percentages;
    QList<QColor> colors;
    double scale = 2.5;
    double strokeFraction = 0.3;
    bool showsPercentSign = true;

    Element build(Context& context) const;
};

} // namespace quarn
