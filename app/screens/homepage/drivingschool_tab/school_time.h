#pragma once

#include "core/date_time.h"
#include "core/format.h"

#include <QLocale>

// A driving school's dates are shown as its own clock reads them, wherever the computer stands.

namespace quarn {

inline QDateTime timeToAustria(DateTime time) {
    return time.toVienna();
}

/// Midnight stands for a date without a time.
inline bool hasTimeOfDay(DateTime time) {
    const QTime wallClock = timeToAustria(time).time();
    return wallClock.hour() != 0 || wallClock.minute() != 0;
}

/// "Mo. 04.05.2026"
inline QString formatSchoolDay(DateTime time) {
    return QLocale().toString(timeToAustria(time).date(), u"ddd dd.MM.yyyy");
}

inline QString formatSchoolTime(DateTime time) {
    return kTimeFormat.format(timeToAustria(time));
}

} // namespace quarn
