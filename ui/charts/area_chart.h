#pragma once

#include "ui/tree/component.h"

#include <QColor>
#include <QDate>
#include <QList>

namespace quarn {

struct AreaSeries {
    /// One for each day; all series of a chart are equally long.
    QList<double> values;
    QColor color;
    /// Lets the fill fade towards the axis.
    bool fades = false;
};

/// Areas over a run of days, with both axes. They sweep in from the left when first shown; later
/// series lie on top.
struct AreaChart {
    QDate firstDay;
    std::vector<AreaSeries> series;
    /// Follows each number of the vertical axis.
    QString unit;
    /// Between two lines of that axis: 1 for what is counted.
    double smallestStep = 0;
    /// For screen readers.
    QString name;

    Element build(Context& context) const;
};

/// A round distance between the lines of an axis, so that about four of them reach `maximum`.
double axisStep(double maximum);

} // namespace quarn
