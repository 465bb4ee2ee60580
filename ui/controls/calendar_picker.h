#pragma once

#include "ui/tree/component.h"

#include <QDate>

namespace quarn {

/// A month of days to pick one from, Monday first and in the current language, with buttons for
/// other months and years. The arrow keys move by days and weeks, the page keys by months.
struct CalendarPicker {
    /// Its month is shown first; without it, today's.
    QDate selected;
    QDate first{1900, 1, 1};
    QDate last{2100, 1, 1};
    std::function<void(QDate)> onPicked;
    bool autofocus = false;

    StatePtr createState() const;
};

} // namespace quarn
