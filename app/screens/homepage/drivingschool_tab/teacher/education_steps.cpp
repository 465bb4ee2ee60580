/*
 * Works out what the overview shows of a purchase: which education paths it contains, how far a
 * step is, and what a step asks for. The functions read the records they are given and keep no
 * state, so the answers are as current as the records.
 */
#include "app/screens/homepage/drivingschool_tab/teacher/education_steps.h"

#include "app/models/records/entities.h"
#include "core/format.h"
#include "intl_extractor/intl.h"

namespace quarn {
namespace {

bool isDone(const entity::EducationPathStep& step) {
    return step.manuallyChecked || step.systemChecked;
}

// A part that is 0 is left out. subtitleOf passes 0 for a missing value, so "?" appears when
// neither years nor months are known.
QString ageText(qint64 years, qint64 months) {
    QStringList parts;
    if (years > 0)
        parts << i18nPlural("{amount} Jahre", {{"amount", years}}, years);
    if (months > 0)
        parts << i18nPlural("{amount} Monate", {{"amount", months}}, months);
    return parts.isEmpty() ? "?" : parts.join(' ');
}

// The cast comes before the division to keep the fraction: 90 minutes are 1.5 hours, not 1.
QString hoursText(qint64 minutes) {
    return formatDecimal(double(minutes) / 60, 1) + 'h';
}

} // namespace

List<entity::EducationPath> educationPathsOf(const entity::Purchase& purchase) {
    List<entity::EducationPath> paths;
    for (const auto& bought : purchase.edges.purchaseOfferings) {
        if (const auto& offering = bought->edges.offering)
            paths.appendAll(offering->edges.educationPaths);
    }
    return paths;
}

// A done step stays done even if a required one is open. If a step requires 1 and 2 and just 1 is
// done, it waits; a required number that does not occur in `steps` blocks nothing.
StepState stateOf(const entity::EducationPathStep& step,
                  const List<entity::EducationPathStep>& steps) {
    if (isDone(step))
        return StepState::done;
    for (const auto& required : step.edges.requiredSteps) {
        const auto blocks = [&](const auto& other) {
            return other->number == required->number && !isDone(*other);
        };
        if (std::ranges::any_of(steps, blocks))
            return StepState::waiting;
    }
    return StepState::available;
}

QString subtitleOf(const entity::EducationPathStep& step) {
    const auto& type = step.edges.educationPathStepType;
    const QString kind = type ? type->type : QString();
    if (kind == "minimum_age")
        return ageText(step.minimumAgeYears.value_or(0), step.minimumAgeMonths.value_or(0));
    if (kind == "document_hand_in" && step.edges.documentType)
        return step.edges.documentType->type.value_or(QString());
    if (kind == "course")
        return hoursText(step.courseLessonAmount.value_or(0));
    return {};
}

} // namespace quarn
