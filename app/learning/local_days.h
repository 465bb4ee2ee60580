#pragma once

#include "core/date_time.h"

#include <map>

namespace quarn {

/// A local calendar day as a number; consecutive days differ by one, also across a clock change.
using Day = qint64;

inline Day dayOf(DateTime time) {
    return time.localDate().toJulianDay();
}

/// `dayOf` for many instants. Asking the time zone is slow, so it is asked once for each day.
class LocalDays {
public:
    Day operator()(DateTime time);

private:
    struct Span {
        DateTime start;
        Day day = 0;
    };

    std::map<DateTime, Span> m_byEnd;
};

} // namespace quarn
