#include "tests/support/driver/stage.h"
#include "ui/calendar/calendar_view.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using test::Stage;

/// A card whose title keeps below the part of it that is out of view.
Element titledCard(const CardRoom& room) {
    return Semantics{{Role::group, "Karte"},
                     Box{.padding = {0, room.contentTop(20), 0, 0},
                         .child = Column{Text{.text = "Titel", .maxLines = 1}}}};
}

TEST(TimeGrid, KeepsTheTitleOfACardInViewWhileAnyOfTheCardIs) {
    // A lesson from 07:00 to 12:00 on the stage's Wednesday, in 50 px for each half hour.
    const DateTime day = DateTime::local(QDate(2025, 3, 12));
    const CalendarEntries entries{{"lesson", day + 7h, day + 12h, Qt::blue, titledCard}};
    struct Case {
        CalendarMode mode;
        QTime scrolledTo;
    } const cases[]{
        {CalendarMode::week, {6, 0}},
        {CalendarMode::week, {9, 0}},
        {CalendarMode::week, {11, 0}},
        {CalendarMode::day, {10, 30}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.scrolledTo.toString().toStdString());
        CalendarController controller(tried.mode);
        Stage stage(CalendarView{.controller = &controller,
                                 .entries = entries,
                                 .timeSlots = {.minutes = 30, .height = 50}},
                    {900, 500});
        controller.jumpTo(
            day.toQDateTime().addSecs(tried.scrolledTo.msecsSinceStartOfDay() / 1000));
        stage.settle();

        const QRectF shown = stage.find("Karte").visibleRectInWindow();
        ASSERT_FALSE(shown.isEmpty());
        const QRectF title = stage.rectOf("Titel");
        EXPECT_TRUE(shown.contains(title)) << title.top() << " above " << shown.top();
        EXPECT_NEAR(title.top(), shown.top(), 0.5);
    }
}

TEST(ScheduleList, ComesToRestWithoutARowCutInHalf) {
    // From the stage's Wednesday on: a day with two entries, then single ones across a month.
    const DateTime day = DateTime::local(QDate(2025, 3, 12));
    CalendarEntries entries;
    for (const int offset : {0, 1, 1, 2, 20, 22, 23}) {
        const QString name = "Termin " + QString::number(entries.size());
        const DateTime start = day + std::chrono::days(offset) + 9h;
        entries.push_back({name, start, start + 1h, Qt::blue, [name](const CardRoom&) {
                               return Semantics{{Role::group, name}, Box{}};
                           }});
    }
    for (const int height : {200, 275, 330, 420})
        for (const int from : {0, 23}) {
            SCOPED_TRACE(QString("%1 px from day %2").arg(height).arg(from).toStdString());
            CalendarController controller(CalendarMode::schedule);
            controller.jumpTo((day + std::chrono::days(from)).toQDateTime());
            Stage stage(CalendarView{.controller = &controller, .entries = entries}, {500, height});
            int whole = 0;
            for (const CalendarEntry& entry : entries) {
                if (!stage.sees(entry.id))
                    continue;
                const Node& card = stage.find(entry.id);
                const QRectF shown = card.visibleRectInWindow();
                EXPECT_TRUE(shown.isEmpty() || shown == card.rectInWindow())
                    << qPrintable(entry.id) << " shows " << shown.height() << " of "
                    << card.rectInWindow().height();
                whole += shown.isEmpty() ? 0 : 1;
            }
            EXPECT_GE(whole, 1);
        }
}

} // namespace
} // namespace quarn
