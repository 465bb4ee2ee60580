/*
 * Derives from a goal the facts that the goal screens show or send: its modules, date, daily
 * target and weekdays. The functions keep no state of the goal and leave it unchanged. The two
 * list helpers also feed the patch, so what is shown and what is sent follow the same rules.
 */
#include "app/screens/homepage/goal_tab/goal_facts.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/goal.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider.h"
#include "core/date_time.h"
#include "core/format.h"
#include "intl_extractor/intl_localizations.h"

#include <QLocale>

namespace quarn {

// Keeps the order of first appearance and takes an id once, even if several settings name it. The
// result is empty if nothing is being studied.
QList<qint64> studiedExamModelIds(const V2Goal& goal) {
    QList<qint64> ids;
    for (const auto& setting : goal.examModelSettings) {
        if (setting->currentlyStudying && !ids.contains(setting->examModelID))
            ids.append(setting->examModelID);
    }
    return ids;
}

QString targetDateText(const V2Goal& goal) {
    return formatDateToLocalString(goal.targetDate.toLocal().toQDateTime(),
                                   IntlLocalizations::locale().languageCode);
}

// Needs a learner with a goal and a driving school with a learning algorithm, as all of these are
// dereferenced unchecked.
int dailyTargetOf(const ApiProvider& api) {
    const V2Student& student = *api.student();
    const V2Goal& goal = *student.goal;
    return api.questionCalculator().todayRequiredAnswers(*student.drivingSchool->learningAlgorithm,
                                                         goal.examModelSettings, goal.targetDate,
                                                         goal.percentage, DateTime::now());
}

QString sharePercentText(double share) {
    // Rounds down, so 0.999 gives 99% and not an early 100%. The small addend makes up for binary
    // fractions: 0.29 * 100 comes out just below 29 and would otherwise give 28%.
    return QString::number(std::floor(share * 100 + 1e-9)) + '%';
}

QStringList selectedWeekdays(const V2Goal& goal) {
    QStringList weekdays;
    for (const auto& weekday : goal.notificationWeekdays) {
        if (weekday->selected && !weekdays.contains(weekday->weekday))
            weekdays.append(weekday->weekday);
    }
    return weekdays;
}

QString weekdayName(const V2Weekday& day) {
    static const QStringList keys = {"monday", "tuesday",  "wednesday", "thursday",
                                     "friday", "saturday", "sunday"};
    // Qt counts the days from Monday as 1.
    const qsizetype number = keys.indexOf(day.weekday.toLower()) + 1;
    // "Tuesday" is found at index 1 and gives day 2. An unknown name gives -1 + 1 = 0, which is no
    // day, so the record's own designation is used.
    return number ? QLocale().standaloneDayName(int(number), QLocale::LongFormat) : day.designation;
}

V2StudentGoalPatch patchOf(const V2Goal& goal) {
    // The values are matched by position, so their order must follow that of the fields in
    // `V2StudentGoalPatch`.
    return {goal.percentage, goal.targetDate, selectedWeekdays(goal), studiedExamModelIds(goal)};
}

} // namespace quarn
