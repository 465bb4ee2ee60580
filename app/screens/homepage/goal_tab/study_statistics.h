#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/date_time.h"

#include <QList>

namespace quarn {

/// A learner's answers summed up: in all, and as running totals over the days of the last year.
struct StudyStatistics {
    double totalHours = 0;
    qsizetype answers = 0;
    qsizetype correctAnswers = 0;

    /// Each list has one entry for each local day from this one to today.
    QDate firstDay;
    QList<double> hours;
    QList<double> correct;
    QList<double> given;

    static StudyStatistics of(const List<V2QuestionAnswer>& history, DateTime now);
};

/// "1,5 Stunden gelernt": the time to a tenth of an hour.
QString studiedHoursText(double hours);

} // namespace quarn
