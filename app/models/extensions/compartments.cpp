/*
 * Derives colours and the lifetime of answers from a learning algorithm. regularCompartments picks
 * the levels, and the other DrivingSchoolColors functions build on its order, lowest first. A
 * level's colour comes from CompartmentColor::color, which mixes it with the card.
 */
#include "app/models/extensions/compartments.h"

#include "app/models/extensions/color_texts.h"
#include "app/models/records/learning_algorithm.h"

namespace quarn {

namespace {

constexpr QRgb neutralGrey = 0xFF9E9E9E;
constexpr qint64 daysKeptAfterForgetting = 10;

} // namespace

QColor CompartmentColor::color(const V2LearningAlgorithmCompartment& compartment,
                               const CardTheme& theme) {
    const QColor own = hexToColor(theme.isLight ? compartment.colorLight : compartment.colorDark);
    const auto blend = [&](float (QColor::*channel)() const) {
        // The result is 15 % card and 85 % own colour: an own channel of 0 on a card of 1 becomes
        // 0.15.
        return std::lerp((theme.cardColor.*channel)(), (own.*channel)(), 0.85f);
    };
    return QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF),
                            blend(&QColor::alphaF));
}

List<V2LearningAlgorithmCompartment>
DrivingSchoolColors::regularCompartments(const V2LearningAlgorithm& algorithm) {
    return algorithm.compartments.where(
        [](const auto& compartment) { return compartment->type == u"compartment"; });
}

qint64 DrivingSchoolColors::forgetAnswersAfterDays(const V2LearningAlgorithm& algorithm) {
    // Levels with 1, 3 and no forgetting days give 10 + 1 + 3 + 0 = 14.
    qint64 days = daysKeptAfterForgetting;
    for (const auto& compartment : regularCompartments(algorithm))
        days += compartment->forgettingDays.value_or(0);
    return days;
}

QList<QColor> DrivingSchoolColors::regularCompartmentsColors(const V2LearningAlgorithm& algorithm,
                                                             const CardTheme& theme) {
    QList<QColor> colors;
    for (const auto& compartment : regularCompartments(algorithm))
        colors.prepend(CompartmentColor::color(*compartment, theme));
    return colors;
}

QColor DrivingSchoolColors::gradeColor(const V2LearningAlgorithm& algorithm, double percentage,
                                       const CardTheme& theme) {
    const auto levels = regularCompartments(algorithm);
    if (levels.isEmpty())
        return QColor::fromRgba(neutralGrey);

    // The lowest level stands for 0 alone, and the others share the range up to 100 evenly. With
    // five levels the upper bounds are 0, 25, 50 and 75, so 30 gets the third level; above 75 the
    // loop ends and the highest is left. A single level skips the loop and with it a division by
    // zero.
    const qsizetype highest = levels.size() - 1;
    for (qsizetype level = 0; level < highest; ++level) {
        if (percentage <= 100.0 / double(highest) * double(level))
            return CompartmentColor::color(*levels[level], theme);
    }
    return CompartmentColor::color(*levels[highest], theme);
}

} // namespace quarn
