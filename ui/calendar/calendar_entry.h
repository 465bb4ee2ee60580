#pragma once

#include "core/date_time.h"
#include "ui/tree/element.h"

#include <QColor>
#include <QSizeF>

#include <algorithm>

namespace quarn {

/// The room that a view gives the card of an entry.
struct CardRoom {
    QSizeF size;
    /// How much of the card's top is scrolled out of view, which its title keeps below.
    double hidden = 0;

    /// Where content at least `least` high starts so as to stay in view, within the card.
    double contentTop(double least) const {
        return std::clamp(hidden, 0.0, std::max(0.0, size.height() - least));
    }
};

/// Something that a calendar shows. It is placed by the computer's time zone.
struct CalendarEntry {
    QString id;
    DateTime start;
    DateTime end;
    QColor color;
    /// Builds its card for the room that the view gives it, again as the view scrolls it away.
    std::function<Element(const CardRoom&)> card;

    /// Whether any of it lies between the two. An entry without a length counts where it starts.
    bool touches(DateTime from, DateTime to) const {
        return start < to && (end > from || start >= from);
    }
};

/// Sorted by start.
using CalendarEntries = std::vector<CalendarEntry>;

} // namespace quarn
