/*
 * Finds the first remembered day that ends after the instant, and asks the time zone only if that
 * day is missing or starts too late.
 */
#include "app/learning/local_days.h"

namespace quarn {

Day LocalDays::operator()(DateTime time) {
    const auto known = m_byEnd.upper_bound(time);
    if (known != m_byEnd.end() && known->second.start <= time)
        return known->second.day;

    const QDate date = time.localDate();
    m_byEnd.emplace(DateTime::local(date.addDays(1)),
                    Span{DateTime::local(date), date.toJulianDay()});
    return date.toJulianDay();
}

} // namespace quarn
