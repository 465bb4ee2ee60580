/*
 * Sums up the answers in one pass, adding each to the totals and to its local day, and then turns
 * the daily values into running totals.
 */
#include "app/screens/homepage/goal_tab/study_statistics.h"

#include "app/learning/local_days.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/progress.h"
#include "core/format.h"
#include "intl_extractor/intl.h"

namespace quarn {

StudyStatistics StudyStatistics::of(const List<V2QuestionAnswer>& history, DateTime now) {
    constexpr Day longestSpan = 365;
    const Day today = dayOf(now);
    const auto earliest = std::ranges::min_element(history, {}, &V2QuestionAnswer::date);
    // An empty history has no earliest answer to read, so 0 stands in and is raised to today -
    // 365, which gives 366 entries of zero.
    const Day first =
        std::clamp(history.isEmpty() ? 0 : dayOf((*earliest)->date), today - longestSpan, today);

    StudyStatistics statistics{.answers = history.size(), .firstDay = QDate::fromJulianDay(first)};
    const std::array series{&statistics.hours, &statistics.correct, &statistics.given};
    for (QList<double>* values : series)
        values->fill(0, today - first + 1);

    LocalDays localDays;
    for (const auto& answer : history) {
        const double hours = QuestionAnswerStudiedTime::totalTimeHours(*answer);
        statistics.totalHours += hours;
        statistics.correctAnswers += answer->correct ? 1 : 0;
        // Answers from before the first day get a negative index and count only in the totals.
        // Those dated less than a day ahead go to today.
        const qsizetype day = std::min(localDays(answer->date), today) - first;
        if (day >= 0 && answer->date < now + std::chrono::days(1)) {
            statistics.hours[day] += hours;
            statistics.correct[day] += answer->correct ? 1 : 0;
            ++statistics.given[day];
        }
    }
    for (QList<double>* values : series)
        std::partial_sum(values->begin(), values->end(), values->begin());
    return statistics;
}

QString studiedHoursText(double hours) {
    const QString amount = formatDecimal(hours, 1);
    // The plural form follows the rounded amount that is shown, not the exact hours.
    return i18nPlural("{amount} Stunden gelernt", {{"amount", amount}}, PluralCount::shown(amount));
}

} // namespace quarn
