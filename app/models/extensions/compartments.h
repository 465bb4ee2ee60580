#pragma once

#include "app/models/records/fwd.h"

#include <QColor>
#include <QList>

namespace quarn {

/// What a compartment's colour depends on in the theme.
struct CardTheme {
    bool isLight = true;
    QColor cardColor = Qt::white;
};

namespace CompartmentColor {

/// The compartment's light or dark colour, softened a little towards the card.
QColor color(const V2LearningAlgorithmCompartment& compartment, const CardTheme& theme);

} // namespace CompartmentColor

namespace DrivingSchoolColors {

/// A new list of the compartments that are levels, the lowest first.
List<V2LearningAlgorithmCompartment> regularCompartments(const V2LearningAlgorithm& algorithm);

/// The age from which an answer no longer counts: ten days more than it takes to forget all levels.
qint64 forgetAnswersAfterDays(const V2LearningAlgorithm& algorithm);

/// The colours of the levels, the highest first.
QList<QColor> regularCompartmentsColors(const V2LearningAlgorithm& algorithm,
                                        const CardTheme& theme);

/// The colour of the level that a grade of 0 to 100 reaches into; only 0 has the lowest one's. A
/// school without levels gets grey.
QColor gradeColor(const V2LearningAlgorithm& algorithm, double percentage, const CardTheme& theme);

} // namespace DrivingSchoolColors

} // namespace quarn
