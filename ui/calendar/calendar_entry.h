#pragma once

#include "core/date_time.h"
#include "ui/tree/element.h"

#include <QColor>
#include <QSizeF>

namespace quarn {

/// Something that a calendar shows. It is placed by the computer's time zone.
struct CalendarEntry {
    QString id;
    DateTime start;
    DateTime end;
    QColor color;
    /// Builds its card for the room that the view gives it.
    std::function<Element(QSizeF)> card;

    /// Whether any of it lies between the two. An entry without a length counts where it starts.
    bool touches(DateTime from, DateTime to) const {
        return start < to && (end > from || start >= from);
    }
};

/// Sorted by start.
using CalendarEntries = std::vector<CalendarEntry>;

} // namespace quarn
