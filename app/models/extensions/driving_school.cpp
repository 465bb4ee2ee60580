/*
 * Gives a school its display name and three signal colours. The colours pick a level by position
 * from levelsOf, and colorOr falls back to a fixed colour when there is none, as for a school
 * without a learning algorithm.
 */
#include "app/models/extensions/driving_school.h"

#include "app/models/records/profile.h"

namespace quarn::V2DrivingSchoolExtension {

namespace {

List<V2LearningAlgorithmCompartment> levelsOf(const V2DrivingSchool& school) {
    if (!school.learningAlgorithm)
        return {};
    return DrivingSchoolColors::regularCompartments(*school.learningAlgorithm);
}

QColor colorOr(const Ref<V2LearningAlgorithmCompartment>& level, const CardTheme& theme,
               QRgb fallback) {
    return level ? CompartmentColor::color(*level, theme) : QColor::fromRgba(fallback);
}

} // namespace

QString displayName(const V2DrivingSchool& school) {
    // A name of blanks alone counts as none; any other is returned untrimmed.
    if (school.whiteLabel && !school.whiteLabel->nameInApp.trimmed().isEmpty())
        return school.whiteLabel->nameInApp;
    return school.name;
}

QColor red(const V2DrivingSchool& school, const CardTheme& theme) {
    return colorOr(levelsOf(school).value(0), theme, 0xFFFF3B30);
}

QColor orange(const V2DrivingSchool& school, const CardTheme& theme) {
    return colorOr(levelsOf(school).value(1), theme, 0xFFFF9500);
}

QColor green(const V2DrivingSchool& school, const CardTheme& theme) {
    const auto levels = levelsOf(school);
    // With no levels the position is -1 and the fallback applies; a single level serves as both
    // red and green.
    return colorOr(levels.value(levels.size() - 1), theme, 0xFF34C759);
}

} // namespace quarn::V2DrivingSchoolExtension
