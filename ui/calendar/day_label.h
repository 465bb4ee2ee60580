#pragma once

#include "ui/tree/context.h"

#include <QDate>

namespace quarn {

/// A day's number, on a disc if it is today, and perhaps its weekday above it.
struct DayLabel {
    QDate day;
    bool showsWeekday = true;

    Element build(Context& context) const;
};

/// "Mi."
QString shortWeekday(QDate day);
/// "Mittwoch, 12. März 2025"
QString spokenDay(QDate day);
/// "März 2025"
QString monthAndYear(QDate day);

} // namespace quarn
