/*
 * Scrolls a calendar through a five-hour lesson and checks that the title stays at the top of
 * whatever part of the card is in view. The entry is drawn by titledCard, which pads its text by
 * what the CardRoom answers; the test then compares the title's rect with the visible rect of the
 * group named Karte.
 */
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
    // Ten half hours of 50 px make the card 500 px tall, so scrolling to 09:00 leaves its first
    // 200 px above the view.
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
        // addSecs() counts seconds, so 09:00, 32400000 ms into the day, becomes 32400.
        controller.jumpTo(
            day.toQDateTime().addSecs(tried.scrolledTo.msecsSinceStartOfDay() / 1000));
        stage.settle();

        const QRectF shown = stage.find("Karte").visibleRectInWindow();
        ASSERT_FALSE(shown.isEmpty());
        const QRectF title = stage.rectOf("Titel");
        EXPECT_TRUE(shown.contains(title)) << title.top() << " above " << shown.top();
        // contains() alone would also pass for a title further down the visible part.
        EXPECT_NEAR(title.top(), shown.top(), 0.5);
    }
}

} // namespace
} // namespace quarn
