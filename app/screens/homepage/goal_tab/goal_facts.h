#pragma once

#include "app/models/records/fwd.h"

#include <QStringList>

// What the goal's pages say about it.
namespace quarn {

class ApiProvider;

/// Each once, in the goal's order.
QList<qint64> studiedExamModelIds(const V2Goal& goal);

/// The keys of the days with a reminder, likewise.
QStringList selectedWeekdays(const V2Goal& goal);

/// The day's name in the current language. The backend names it in German, so only a day whose
/// key it does not know keeps that name.
QString weekdayName(const V2Weekday& day);

/// The local day, written out in the current language.
QString targetDateText(const V2Goal& goal);

/// How many right answers the signed-in learner's goal asks for today.
int dailyTargetOf(const ApiProvider& api);

/// "57%" for 0.57, which as a binary fraction lies just below that.
QString sharePercentText(double share);

V2StudentGoalPatch patchOf(const V2Goal& goal);

} // namespace quarn
