/*
 * Builds the label of a day and words weekdays, dates and months in Qt's default locale, so that
 * the calendar's titles, columns and cells agree.
 */
#include "ui/calendar/day_label.h"

#include "core/date_time.h"
#include "ui/kit.h"

#include <QLocale>

namespace quarn {

Element DayLabel::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    // Decided when the label is built, so the disc moves on after midnight with the next rebuild.
    const bool isToday = day == DateTime::now().localDate();
    return Column{
        {.cross = Cross::center},
        when(showsWeekday, Text{.text = shortWeekday(day),
                                .style = TextStyle::labelMedium.withColor(
                                    isToday ? colors.primary : colors.onSurfaceVariant),
                                .maxLines = 1}),
        Box{.width = 30,
            .height = 30,
            .color = isToday ? colors.primary : QColor(),
            .radii = kPill,
            .alignment = Alignment::center,
            .child = Text{QString::number(day.day()),
                          TextStyle::titleMedium.withColor(isToday ? colors.onPrimary
                                                                   : colors.onSurface)}},
    };
}

// Both sides count from 1 for Monday to 7 for Sunday.
QString shortWeekday(QDate day) {
    return QLocale().dayName(day.dayOfWeek(), QLocale::ShortFormat);
}

QString spokenDay(QDate day) {
    return QLocale().toString(day, QLocale::LongFormat);
}

// Some languages inflect a month's name beside a day; this is the form for standing without one.
QString monthAndYear(QDate day) {
    return QLocale().standaloneMonthName(day.month()) + ' ' + QString::number(day.year());
}

} // namespace quarn
